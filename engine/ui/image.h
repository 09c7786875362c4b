// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

/// A filled shape of the UI: a rounded rectangle in its colour, optionally showing an icon glyph
/// or a named sprite, and optionally only partly filled (progress bars, radial timers).
class Image : public Graphic {
  public:
    enum class Fill { None, Horizontal, Vertical, Radial360 };

    float cornerRadius = 0.0f;  ///< canvas units
    std::string sprite;         ///< a sprite or render-texture name; empty: a plain shape
    char32_t icon = 0;          ///< an icon-font code point drawn centred, 0: none
    glm::vec4 iconColor{1.0f};
    Fill fill = Fill::None;
    float fillAmount = 1.0f;  ///< 0..1 shown: from the left, from the bottom, or round

    void setFillAmount(float f) { fillAmount = f < 0 ? 0 : (f > 1 ? 1 : f); }
};

}  // namespace engine
