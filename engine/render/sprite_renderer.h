// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "engine/render/renderer.h"

namespace engine {

class Texture;

/// A flat coloured (optionally textured) rectangle in the world: heart bars, shadows, signs.
/// Its size is in world units before the object's scale; the pivot (0–1 in each axis) is the
/// point that sits at the object's position, so a bar with pivot x = 0 shrinks towards its left.
class SpriteRenderer : public Renderer {
  public:
    SpriteRenderer() : Renderer(Kind::Sprite) { castShadows = false; }

    glm::vec2 size{1.0f, 1.0f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec4 color{1.0f};
    std::shared_ptr<Texture> texture;
    /// Corner radius as a fraction of the shorter side (0 square … 0.5 pill).
    float cornerRadius = 0.0f;
    /// Faces the camera (keeps its own roll) instead of lying in its object's x–y plane.
    bool billboard = true;
    bool additive = false;

    /// The model matrix of the unit quad this sprite draws, for a camera with this rotation.
    glm::mat4 quadMatrix(const glm::quat& cameraRotation) const;
    Bounds worldBounds() const override;
};

}  // namespace engine
