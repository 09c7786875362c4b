// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class ComponentClasses;
}

namespace app {

/// Registers every class a level map may place (each module registers its own), once. The level
/// loader and the Tiled project both read this registry.
void registerAllLevelClasses(engine::ComponentClasses& classes);

}  // namespace app
