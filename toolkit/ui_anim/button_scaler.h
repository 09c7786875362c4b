// SPDX-License-Identifier: MIT
#pragma once

#include "toolkit/ui/base_ui_comp.h"

namespace toolkit {

/// Press feedback of a button: the "button" sound (when useAudio) and always a selection haptic
/// tick; optionally an endless gentle pulse that draws the eye (reward buttons). Needs an
/// engine::Button on its object, whose press it listens to.
class ButtonScaler : public BaseUIComp {
  public:
    bool useAudio = true;
    bool useAnimLoop = false;

    /// Starts the endless pulse: scale to 1.05 over 0.5 s and back, again and again.
    void AnimButtonReward();
    void OnPointerDown();

    void onCreate() override;
    void onStart() override;
};

}  // namespace toolkit
