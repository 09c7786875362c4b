// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

namespace engine {

/// One line of the physics debug view, in world space, with an RGBA colour (0–1).
struct DebugLine {
    glm::vec3 a{0.0f};
    glm::vec3 b{0.0f};
    glm::vec4 color{1.0f};
};

}  // namespace engine
