// SPDX-License-Identifier: MIT
#pragma once

#include <array>

#include "engine/physics/collider.h"

namespace engine {

/// A capsule in the plane: two half circles joined by a rectangle, upright (along y) or lying
/// (along x). `height` is the full length, ends included; shorter than 2 × radius it is a circle.
class CapsuleCollider : public Collider {
  public:
    enum class Direction { X, Y };
    CapsuleCollider() = default;
    CapsuleCollider(float radius, float height);

    float radius() const { return radius_; }
    float height() const { return height_; }
    Direction direction() const { return direction_; }
    /// Refuses values that are not finite or not above 0.
    void setSize(float radius, float height);
    void setDirection(Direction d);

  protected:
    void pieces(std::vector<Piece>& out) const override;
    const char* typeName() const override { return "CapsuleCollider"; }
    bool mirrorSymmetric() const override { return center().x == 0.0f; }

  private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    Direction direction_ = Direction::Y;
    mutable std::array<glm::vec2, 4> mid_{};  ///< the middle piece's outline, kept for its view
};

}  // namespace engine
