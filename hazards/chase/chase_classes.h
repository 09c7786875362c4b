// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class ComponentClasses;
}

namespace hazards {

/// Registers the fire chase's level-map classes: the wall of fire and its start zone.
void registerChaseClasses(engine::ComponentClasses& classes);

}  // namespace hazards
