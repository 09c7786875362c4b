// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace engine {

class Graphic;

/// A UI control that can be pressed and focused: buttons, sliders, switches. It tints its
/// target graphic for the normal, pressed and disabled looks, and knows whether keyboard or
/// gamepad focus is on it (the UI pass draws a focus frame around it).
class Selectable : public Component {
  public:
    bool interactable = true;
    /// The graphic tinted for the looks; the first Graphic on the object when not set.
    WeakRef<Graphic> targetGraphic;
    glm::vec4 normalTint{1.0f};
    glm::vec4 pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabledTint{0.6f, 0.6f, 0.6f, 0.55f};

    bool pressed() const { return pressed_; }
    bool focused() const { return focused_; }
    /// Can take presses now: interactable, active and enabled.
    bool usable() const { return interactable && isActiveAndEnabled(); }
    /// The look's tint now (the UI pass multiplies the target graphic's colour by it).
    glm::vec4 tint() const;

    // Raised by the UI event system; the contract is the same for every control:
    /// The pointer went down on this control (or Enter / pad A while focused).
    virtual void pointerDown();
    /// The pointer went up; `inside` is whether it was still over the control (a click).
    virtual void pointerUp(bool inside);
    /// The pointer moved while held down on this control, at a canvas point.
    virtual void pointerDrag(glm::vec2 canvasPoint) { (void)canvasPoint; }
    /// Left / right while focused (sliders change their value). Returns whether it was used.
    virtual bool moveValue(int direction) {
        (void)direction;
        return false;
    }

    void setFocused(bool f) { focused_ = f; }

  protected:
    /// A completed click: down and up on the control while usable.
    virtual void click() {}
    void onDisable() override;

  private:
    bool pressed_ = false;
    bool focused_ = false;
};

}  // namespace engine
