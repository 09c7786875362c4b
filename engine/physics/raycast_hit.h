// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

namespace engine {

class Collider;

/// The first thing a ray met. The collider pointer is valid for the current frame only.
struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};   ///< world space, z = 0
    glm::vec3 normal{0.0f};  ///< surface normal at the point, unit length
    float distance = 0.0f;   ///< from the ray's origin, in units
};

}  // namespace engine
