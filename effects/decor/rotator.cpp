// SPDX-License-Identifier: MIT
#include "effects/decor/rotator.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/object.h"

namespace effects {

void Rotator::onUpdate(float dt) {
    const glm::vec3 e = glm::radians(direction * speed * dt);
    // Euler turns apply z, then x, then y (the editor's convention), in the object's own frame.
    const glm::quat q = glm::angleAxis(e.y, glm::vec3(0, 1, 0)) * glm::angleAxis(e.x, glm::vec3(1, 0, 0)) *
                        glm::angleAxis(e.z, glm::vec3(0, 0, 1));
    transform().setLocalRotation(glm::normalize(transform().localRotation() * q));
}

}  // namespace effects
