// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {

/// The root of a UI tree. Layout works in reference units: the canvas is kReferenceHeight units
/// high whatever the screen, and as wide as the screen's aspect makes it. Canvases draw (and take
/// pointer events) in order of sortOrder, then of creation; within one canvas, children draw
/// after (over) their parents and later siblings over earlier ones.
class Canvas : public Component {
  public:
    static constexpr float kReferenceHeight = 1080.0f;

    int sortOrder = 0;

    /// The screen size in pixels, shared by all canvases (set by the window; 1920×1080 headless).
    static void setScreenSize(glm::vec2 pixels);
    static glm::vec2 screenSize();
    /// Reference units per pixel is 1 / scale().
    static float scale() { return screenSize().y / kReferenceHeight; }
    /// The canvas size in reference units.
    static glm::vec2 size() { return screenSize() / scale(); }
    /// Screen pixels (origin top-left, y down) to canvas units (origin bottom-left, y up).
    static glm::vec2 screenToCanvas(glm::vec2 px);
    static glm::vec2 canvasToScreen(glm::vec2 units);
};

}  // namespace engine
