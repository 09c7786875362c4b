// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

namespace engine {

class Collider;
class Object;

/// What a collision moment tells both sides. The pointers are valid for the call only; keep a
/// WeakRef to anything needed later.
struct Collision {
    Collider* collider = nullptr;      ///< the other side's collider
    Object* object = nullptr;          ///< the other side's object (the collider's object)
    glm::vec3 point{0.0f};             ///< a contact point in world space (z = 0)
    glm::vec3 normal{0.0f};            ///< points from the other side towards this side
    glm::vec3 relativeVelocity{0.0f};  ///< this side's velocity minus the other's, in units/s
};

}  // namespace engine
