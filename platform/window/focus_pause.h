// SPDX-License-Identifier: MIT
#pragma once

namespace engine {

class Time;

/// Freezes game time while the window is not focused and gives it back on return. What it
/// restores is the scale from before the loss, and only when nobody changed the scale meanwhile
/// (a pause menu opened while away stays paused).
class FocusPause {
public:
    /// On by default (a setting).
    bool enabled = true;

    void focusLost(Time& time);
    void focusGained(Time& time);
    bool pausing() const { return pausing_; }

private:
    bool pausing_ = false;
    float saved_ = 1.0f;
};

}  // namespace engine
