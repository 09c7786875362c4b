// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/core/weak_ref.h"

namespace engine {

class Canvas;
class Graphic;
class Object;
class Selectable;

/// Delivers pointers, keys and gamepad navigation to the UI controls.
///
/// Pointers: the top-most raycast-target graphic under the point takes the event (canvases by
/// sort order, then drawing order within a canvas); the control is the first Selectable on that
/// graphic's object or above it. Keyboard and gamepad: arrows / d-pad move the focus between the
/// usable controls of the focus scope, Enter / pad A presses the focused one, left/right change a
/// focused slider. The back key is not handled here (the menu stack owns it).
class UiEventSystem : public EngineSystem {
  public:
    // ---- pointer input, in screen pixels (origin top-left) ----
    // `pointer` tells fingers apart (0 is the mouse): each finger holds its own control, so a
    // player can hold one on-screen button and tap another.
    void pointerDown(glm::vec2 px, int pointer = 0);
    void pointerMove(glm::vec2 px, int pointer = 0);
    void pointerUp(glm::vec2 px, int pointer = 0);

    /// The top-most raycast target at a canvas point, or nullptr.
    Graphic* hitTest(glm::vec2 canvasPoint) const;
    /// The control that a pointer at a canvas point would reach, or nullptr.
    Selectable* controlAt(glm::vec2 canvasPoint) const;
    /// Presses and releases the control on `object` through the pointer path (at the centre of
    /// its rectangle), as a finger of its own: a control pressed down stays held while others are
    /// pressed, until it is released. Returns an empty string, or why it could not be pressed.
    std::string press(Object& object, bool down = true, bool up = true);

    /// Keyboard / gamepad navigation on or off (levels turn it off: arrows steer the hero).
    bool navigation = true;
    /// Limits focus to controls under this object (the top-most menu); none: every canvas.
    void setFocusScope(Object* scope);
    Selectable* focused() const { return focused_.get(); }
    void setFocus(Selectable* s);
    /// Moves focus one step in a direction (-1/0/+1 on x and y); true when it moved.
    bool moveFocus(glm::ivec2 dir);
    /// The usable controls that focus can reach now, in drawing order.
    std::vector<Selectable*> focusCandidates() const;

    void step(Phase phase, Engine& engine) override;

  private:
    std::vector<Canvas*> canvases() const;
    struct Press {
        int pointer = -1;
        WeakRef<Selectable> control;
    };
    static constexpr int kMaxPointers = 10;
    static constexpr int kScriptedPointer = 1000;  ///< first finger id of press()
    /// The pointer's slot; with `make`, a free one taken for it when it has none.
    Press* slot(int pointer, bool make);
    std::array<Press, kMaxPointers> pressed_{};
    WeakRef<Selectable> focused_;
    WeakRef<Object> scope_;
    bool scopeSet_ = false;
};

}  // namespace engine
