// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class ComponentClasses;
}

namespace enemies {

/// The shooting enemies as level-map classes, and the pooled projectiles they fire.
void registerShooterClasses(engine::ComponentClasses& classes);

}  // namespace enemies
