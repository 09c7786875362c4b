// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/core/engine_service.h"
#include "platform/core/weak_ref.h"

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
class UiEventSystem : public EngineService {
public:
    // ---- pointer input, in screen pixels (origin top-left) ----
    void pointerDown(glm::vec2 px);
    void pointerMove(glm::vec2 px);
    void pointerUp(glm::vec2 px);

    /// The top-most raycast target at a canvas point, or nullptr.
    Graphic* hitTest(glm::vec2 canvasPoint) const;
    /// The control that a pointer at a canvas point would reach, or nullptr.
    Selectable* controlAt(glm::vec2 canvasPoint) const;
    /// Presses and releases the control on `object` through the pointer path (at the centre of
    /// its rectangle). Returns an empty string, or why it could not be pressed.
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
    WeakRef<Selectable> pressed_;
    WeakRef<Selectable> focused_;
    WeakRef<Object> scope_;
    bool scopeSet_ = false;
};

}  // namespace engine
