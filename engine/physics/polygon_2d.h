// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace engine {

/// Plane polygon helpers for colliders made of level-terrain outlines.
class Polygon2D {
  public:
    /// Twice-halved shoelace area: positive for counter-clockwise points.
    static float signedArea(const std::vector<glm::vec2>& points);
    static bool isConvex(const std::vector<glm::vec2>& points);
    /// No two edges cross or touch except neighbours at their shared corner.
    static bool isSimple(const std::vector<glm::vec2>& points);
    /// Splits a simple polygon into triangles by ear clipping (any winding). Each triangle is
    /// counter-clockwise. Returns false when the outline could not be split.
    static bool triangulate(const std::vector<glm::vec2>& points, std::vector<std::vector<glm::vec2>>& out);
};

}  // namespace engine
