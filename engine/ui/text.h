// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

/// A text of the UI in the game's rounded font, laid out in its RectTransform.
class Text : public Graphic {
  public:
    enum class Align { Left, Center, Right };
    enum class VAlign { Top, Middle, Bottom };

    std::string text;
    float fontSize = 48.0f;  ///< canvas units (the canvas is 1080 high)
    Align align = Align::Center;
    VAlign valign = VAlign::Middle;
    bool wrap = false;
    bool bold = false;
    float outline = 0.0f;  ///< outline width in canvas units, 0: none
    glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    bool shadow = false;

    Text() { raycastTarget = false; }
};

}  // namespace engine
