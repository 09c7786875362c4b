// SPDX-License-Identifier: MIT
#include "engine/render/sprite_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/object.h"

namespace engine {

// Places a sprite's unit quad in the world and bounds it for visibility. A billboard takes the
// camera's rotation followed by its own local one; other sprites use the object's world matrix.
glm::mat4 SpriteRenderer::quadMatrix(const glm::quat& cameraRotation) const {
    const Transform& t = transform();
    glm::mat4 m;
    if (billboard) {
        m = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(cameraRotation) *
            glm::mat4_cast(t.localRotation());
        m = glm::scale(m, t.lossyScale());
    } else {
        m = t.worldMatrix();
    }
    // Moves the quad's centre off the pivot: width 2 with pivot.x 0 shifts it by +1, leaving the
    // left edge on the object.
    m = glm::translate(m, glm::vec3((0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0.0f));
    return glm::scale(m, glm::vec3(size, 1.0f));
}

Bounds SpriteRenderer::worldBounds() const {
    const glm::vec3 s = transform().lossyScale() * glm::vec3(size, 0.0f);
    // Billboards turn: bound them by a sphere around the pivot that holds every turn.
    const float r = glm::length(s) + 1e-3f;
    return Bounds::fromCenterExtents(transform().position(), glm::vec3(r));
}

}  // namespace engine
