// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class ComponentClasses;
}

namespace hazards {

/// Registers the map classes of what moves the hero (AutoMoveLoop, AutoMoveItem, RotateIteam,
/// SetParent, MovingPlatform, TRiggerPlaform), once.
void registerMoverClasses(engine::ComponentClasses& classes);

}  // namespace hazards
