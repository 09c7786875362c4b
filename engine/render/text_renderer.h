// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/render/font_library.h"
#include "engine/render/renderer.h"

namespace engine {

/// A line of text floating in the world ("+100" over a coin), centred on its object and facing
/// the camera, drawn after the opaque world with an outline.
class TextRenderer : public Renderer {
  public:
    TextRenderer() : Renderer(Kind::Text) { castShadows = false; }

    std::string text;
    FontFace face = FontFace::Comfortaa;
    float size = 0.5f;  ///< line height in world units (before the object's scale)
    glm::vec4 color{1.0f};
    glm::vec4 outlineColor{0.15f, 0.1f, 0.2f, 1.0f};
    float outlineWidth = 0.18f;  ///< fraction of the distance-field spread, 0 none … 0.5 thick

    Bounds worldBounds() const override;
};

}  // namespace engine
