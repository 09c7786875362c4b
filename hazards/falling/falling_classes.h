// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class ComponentClasses;
}

namespace hazards {

/// Registers the map classes of the falling pieces (FallingItem, TriggerFall, BlockFallItem), once.
void registerFallingClasses(engine::ComponentClasses& classes);

}  // namespace hazards
