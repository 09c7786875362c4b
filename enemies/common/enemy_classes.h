// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class ComponentClasses;
}

namespace enemies {

/// Registers the common enemies that level maps place (Dummy, SpikeDame, SpikeMove,
/// BeeFlyEnemy) and the pooled kill reward they pay through, once.
void registerEnemyClasses(engine::ComponentClasses& classes);

}  // namespace enemies
