// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <glm/glm.hpp>

#include "engine/render/bounds.h"

namespace engine {

/// The six planes of a view volume, taken from a view-projection matrix (GL clip conventions).
class Frustum {
  public:
    Frustum() = default;
    explicit Frustum(const glm::mat4& viewProjection);
    /// True when the box is at least partly inside (conservative: may say yes near corners).
    bool intersects(const Bounds& b) const;

  private:
    std::array<glm::vec4, 6> planes_{};  // normal xyz pointing inside, w distance
};

}  // namespace engine
