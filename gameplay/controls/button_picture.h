// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {
class Image;
}

namespace gameplay {

/// The own colours of an on-screen control's picture. The controller paints pictures with
/// plain tints (white with an alpha for released, pressed, highlighted); the picture multiplies
/// its shape colour and its icon colour by the tint, so a dark disc with a light glyph stays
/// readable in every state. An image without one takes the tint as its colour.
class ButtonPicture : public engine::Component {
  public:
    glm::vec4 shape{1.0f};  ///< the image's shape colour at full tint
    glm::vec4 glyph{1.0f};  ///< the image's icon colour at full tint
    glm::vec4 tint{1.0f};   ///< the last tint painted

    /// Paints `image` with `tint`, through its ButtonPicture when it has one.
    static void Paint(engine::Image* image, const glm::vec4& tint);
};

}  // namespace gameplay
