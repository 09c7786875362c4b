// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class ComponentClasses;
}

namespace gameplay {

/// Registers TriggerCamera and ChangerTargetCamera as level-map classes; each makes a trigger
/// as large as its map rectangle, on a layer that line-of-sight rays ignore.
void registerCameraZoneClasses(engine::ComponentClasses& classes);

}  // namespace gameplay
