// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace effects {

/// Spins its object about its own axes: direction × speed degrees per second of game time.
class Rotator : public engine::Component {
  public:
    glm::vec3 direction{0.0f, 1.0f, 0.0f};
    float speed = 90.0f;

    void onUpdate(float dt) override;
};

}  // namespace effects
