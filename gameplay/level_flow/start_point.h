// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/component.h"

namespace engine {
class ComponentClasses;
}

namespace gameplay {

/// Where the hero stands when the level starts (its feet); placed as a point in the level map.
/// On its first frame it becomes the level's return point.
class StartPoint : public engine::Component {
  public:
    void onStart() override;
};

/// Registers the level-map classes of the level's own skeleton (start point, marker points) once.
void registerLevelClasses(engine::ComponentClasses& classes);

}  // namespace gameplay
