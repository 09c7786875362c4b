// SPDX-License-Identifier: MIT
#pragma once

namespace toolkit {

/// The short tick a control gives when it is pressed. The game's vibration manager implements it
/// (offering itself through Provided<SelectionHaptics>) and decides whether the player allows it.
class SelectionHaptics {
  public:
    virtual ~SelectionHaptics() = default;
    virtual void VibrateSelection() = 0;
};

}  // namespace toolkit
