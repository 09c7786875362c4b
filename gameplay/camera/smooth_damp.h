// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

namespace gameplay {

/// One step of critically damped following: moves `current` towards `target` so that it
/// arrives in about `smoothTime` seconds without overshoot, keeping `velocity` between steps.
glm::vec3 smoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                     float dt);

}  // namespace gameplay
