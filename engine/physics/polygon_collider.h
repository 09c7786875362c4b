// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace engine {

/// A solid outline of level terrain: any simple polygon (convex or not, either winding), in the
/// object's local plane. Convex outlines of up to 8 corners are one shape; others are split into
/// triangles.
class PolygonCollider : public Collider {
  public:
    PolygonCollider() = default;
    explicit PolygonCollider(std::vector<glm::vec2> points);
    const std::vector<glm::vec2>& points() const { return points_; }
    /// Refuses fewer than 3 points, non-finite points, no area, or edges that cross.
    void setPoints(std::vector<glm::vec2> points);
    /// Why `points` would be refused, or "" when they are fine.
    static std::string problem(const std::vector<glm::vec2>& points);

  protected:
    void pieces(std::vector<Piece>& out) const override;
    const char* typeName() const override { return "PolygonCollider"; }
    bool mirrorSymmetric() const override { return false; }

  private:
    std::vector<glm::vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    mutable std::vector<std::vector<glm::vec2>> triangles_;  ///< a concave outline split once, for its pieces
};

}  // namespace engine
