// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class ComponentClasses;
}

namespace gameplay {

/// Registers the map classes of the things a hero opens, frees or tries (ChestAds, Cage,
/// TrySkinIngame, CollectDoubleJump, WingOrb), once.
void registerPickupClasses(engine::ComponentClasses& classes);

}  // namespace gameplay
