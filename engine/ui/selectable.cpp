// SPDX-License-Identifier: MIT
#include "engine/ui/selectable.h"

#include "engine/ui/graphic.h"

namespace engine {

glm::vec4 Selectable::tint() const {
    if (!interactable) return disabledTint;
    return pressed_ ? pressedTint : normalTint;
}

void Selectable::pointerDown() {
    if (!usable()) return;
    pressed_ = true;
}

void Selectable::pointerUp(bool inside) {
    bool was = pressed_;
    // Cleared before click(), so a click handler sees the control released; usable() is asked
    // again as it may have changed during the press.
    pressed_ = false;
    if (was && inside && usable()) click();
}

void Selectable::onDisable() {
    // A release after re-enabling then makes no click.
    pressed_ = false;
}

}  // namespace engine
