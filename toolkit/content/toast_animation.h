// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/component.h"

namespace toolkit {

/// The toast panel's animation: pops in, stays readable, fades out, then hides the panel
/// through its HideToast. Runs in real time (toasts show over the paused game too).
class ToastAnimation : public engine::Component {
  public:
    float showSeconds = 1.6f;
    void onEnable() override;
};

}  // namespace toolkit
