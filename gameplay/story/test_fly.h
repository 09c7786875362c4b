// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace gameplay {

/// Flies its object along a smooth path in 1 s each time the object is switched on (a story's
/// flourish: a pickup swooping to the hero). The path starts where the object was placed and
/// runs through the map's Points `point1` … `point3`.
class TestFly : public engine::Component {
  public:
    static constexpr float kSeconds = 1.0f;
    static constexpr int kResolution = 10;

    engine::WeakRef<engine::Object> point1, point2, point3;
    std::vector<glm::vec3> path;  ///< taken on creation: the start and the points given

    void onCreate() override;
    void onEnable() override;
};

}  // namespace gameplay
