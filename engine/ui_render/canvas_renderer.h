// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/engine_system.h"

namespace engine {

class Canvas;
class Object;
class UiDrawList;

/// Draws the UI widget trees (every active root Canvas) into the frame's UI draw list: images as
/// rounded shapes with their fill and icon, texts with outline and shadow, the pressed and
/// disabled looks of controls, and a frame around the control that has keyboard or gamepad
/// focus. Canvases draw by sort order; within one, in drawing order (children over parents).
/// An object's z rotation turns it about its rectangle's centre, and its children with it (a
/// wheel's slots turn with the wheel); pointers still hit the unturned rectangles.
/// Runs in the Visibility phase, after every update of the frame, also headless (then the list
/// is simply not drawn).
class CanvasRenderer : public EngineSystem {
  public:
    void step(Phase phase, Engine& engine) override;
    /// Number of items the last frame added.
    int itemCount() const { return items_; }

  private:
    /// A turn and shift of the screen that ancestors apply: p -> R(degrees) p + offset.
    struct Turn {
        float degrees = 0.0f;  ///< clockwise on screen
        glm::vec2 offset{0.0f};
        glm::vec2 apply(glm::vec2 p) const;
    };
    void draw(Object& o, UiDrawList& ui, float scale, const Turn& turn);
    std::vector<Canvas*> canvases_;
    int items_ = 0;
};

}  // namespace engine
