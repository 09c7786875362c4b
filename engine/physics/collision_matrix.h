// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

namespace engine {

/// Which physics layers meet which. An object's layer (Object::layer) decides for all its
/// colliders. A new matrix lets every layer meet every other; the game names its layers and
/// gives the world its own matrix (PhysicsWorld's constructor); a scene may change a pair with
/// setCollides.
class CollisionMatrix {
  public:
    static constexpr int kCount = 32;
    static constexpr std::uint32_t kAll = 0xffffffffu;

    CollisionMatrix();

    bool collides(int a, int b) const;
    void setCollides(int a, int b, bool on);
    /// Mask of the layers that meet `layer`.
    std::uint32_t collisionMask(int layer) const;
    static std::uint32_t mask(std::initializer_list<int> layers);
    static bool valid(int layer) { return layer >= 0 && layer < kCount; }

  private:
    std::array<std::uint32_t, kCount> rows_{};
};

}  // namespace engine
