// SPDX-License-Identifier: MIT
#pragma once

#include "toolkit/ui/base_ui_comp.h"

namespace toolkit {

/// Press feedback of a button: it swells a little and plays "button" while pressed, and comes
/// back to its size when released. Needs an engine::Button on its object.
class ButtonClickEffect : public BaseUIComp {
  public:
    static constexpr float kPressedScale = 1.05f;
    static constexpr float kSeconds = 0.1f;

    void OnPointerDown();
    void OnPointerUp();

    void onCreate() override;
    /// A button hidden while pressed (a close button) comes back at its own size next time.
    void onDisable() override;

  private:
    bool pressed_ = false;
};

}  // namespace toolkit
