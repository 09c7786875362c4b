// SPDX-License-Identifier: MIT
#pragma once

#include <array>

#include "engine/physics/collider.h"

namespace engine {

/// A rectangle in the object's local x–y plane (the z size is kept for looks and ignored).
class BoxCollider : public Collider {
  public:
    BoxCollider() = default;
    explicit BoxCollider(const glm::vec3& size);
    const glm::vec3& size() const { return size_; }
    /// Refuses sizes whose x or y is not finite or not above 0.
    void setSize(const glm::vec3& size);

  protected:
    void pieces(std::vector<Piece>& out) const override;
    const char* typeName() const override { return "BoxCollider"; }

  private:
    glm::vec3 size_{1.0f};
    mutable std::array<glm::vec2, 4> corners_{};  ///< the piece's outline, kept for its view
};

}  // namespace engine
