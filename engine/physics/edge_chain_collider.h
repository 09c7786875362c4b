// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace engine {

/// A chain of edges for level terrain (smooth for sliding along: no snagging at inner corners).
/// An open chain is solid on the left of its direction, so points from left to right make a
/// floor and from right to left a ceiling; a loop is solid on the outside whatever its winding.
class EdgeChainCollider : public Collider {
  public:
    EdgeChainCollider() = default;
    EdgeChainCollider(std::vector<glm::vec2> points, bool loop);
    const std::vector<glm::vec2>& points() const { return points_; }
    bool loop() const { return loop_; }
    /// Refuses fewer than 2 points (3 for a loop), non-finite points or two equal neighbours.
    void setPoints(std::vector<glm::vec2> points, bool loop = false);
    static std::string problem(const std::vector<glm::vec2>& points, bool loop);

  protected:
    void pieces(std::vector<Piece>& out) const override;
    const char* typeName() const override { return "EdgeChainCollider"; }
    bool mirrorSymmetric() const override { return false; }

  private:
    std::vector<glm::vec2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
    bool loop_ = false;
};

}  // namespace engine
