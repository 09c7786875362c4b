// SPDX-License-Identifier: MIT
#pragma once

namespace engine {

class Time;

/// Freezes game time while the window is not focused and gives it back on return: the scale
/// from before the loss comes back, unless someone set a new non-zero scale while away (that
/// one is kept).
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
