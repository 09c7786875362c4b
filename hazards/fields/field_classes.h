// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class ComponentClasses;
}

namespace hazards {

/// Registers the map classes of the force pieces (ArenaEffector3D, Mushroom), once.
void registerFieldClasses(engine::ComponentClasses& classes);

}  // namespace hazards
