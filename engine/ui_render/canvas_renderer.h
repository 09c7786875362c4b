// SPDX-License-Identifier: MIT
#pragma once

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
/// Runs in the Visibility phase, after every update of the frame, also headless (then the list
/// is simply not drawn).
class CanvasRenderer : public EngineSystem {
  public:
    void step(Phase phase, Engine& engine) override;
    /// Number of items the last frame added.
    int itemCount() const { return items_; }

  private:
    void draw(Object& o, UiDrawList& ui, float scale);
    std::vector<Canvas*> canvases_;
    int items_ = 0;
};

}  // namespace engine
