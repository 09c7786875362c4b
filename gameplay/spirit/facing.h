// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/transform.h"

namespace gameplay {

/// Turns `t` so that its forward axis (+z) points at `point`; a point on top of it changes nothing.
inline void faceTowards(engine::Transform& t, const glm::vec3& point) {
    const glm::vec3 d = point - t.position();
    const float len = glm::length(d);
    if (len < 1e-5f) return;
    const glm::vec3 dir = d / len;
    const glm::vec3 up = std::abs(dir.y) > 0.999f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    t.setRotation(glm::quatLookAtLH(dir, up));
}

}  // namespace gameplay
