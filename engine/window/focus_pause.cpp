// SPDX-License-Identifier: MIT
#include "engine/window/focus_pause.h"

#include "engine/core/time.h"

namespace engine {

// Saves the time scale and sets it to zero on focus loss, then restores it on return.
void FocusPause::focusLost(Time& time) {
    // A repeated loss must not overwrite saved_ with the zero set by the first.
    if (!enabled || pausing_) return;
    saved_ = time.timeScale();
    time.setTimeScale(0.0f);
    pausing_ = true;
}

void FocusPause::focusGained(Time& time) {
    if (!pausing_) return;
    pausing_ = false;
    if (time.timeScale() == 0.0f) time.setTimeScale(saved_);
}

}  // namespace engine
