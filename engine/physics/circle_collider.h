// SPDX-License-Identifier: MIT
#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// A sphere seen in the plane: a circle. Its radius follows the larger of the x and y scales.
class CircleCollider : public Collider {
  public:
    CircleCollider() = default;
    explicit CircleCollider(float radius);
    float radius() const { return radius_; }
    /// Refuses a radius that is not finite or not above 0.
    void setRadius(float r);

  protected:
    void pieces(std::vector<Piece>& out) const override;
    const char* typeName() const override { return "CircleCollider"; }

  private:
    float radius_ = 0.5f;
};

}  // namespace engine
