// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class ComponentClasses;
}

namespace enemies {

/// The bosses and their arena's exit as level-map classes, and the pooled pieces they use.
void registerBossClasses(engine::ComponentClasses& classes);

}  // namespace enemies
