// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace gameplay {

class ButtonController;

/// Keyboard and gamepad for the on-screen controls: the input actions Left, Right, Jump, Shoot
/// and Hand press and release the same handlers as the buttons. The directions follow the keys
/// held (a direction held while a popup was open walks once it closes); jump, shoot and hand
/// answer fresh presses. Shoot and hand answer only while their button is shown. While the game
/// is paused or a popup is open presses are ignored (the keys move the popup's focus then);
/// releases still count, so nothing stays held. The UI's focus navigation is off otherwise, and
/// back on when the controls go.
class ControlKeys : public engine::Component {
  public:
    engine::WeakRef<ButtonController> controller;  ///< the controller on this object when not set

    void onCreate() override;
    void onUpdate(float dt) override;
    void onDisable() override;

  private:
    bool leftHeld_ = false, rightHeld_ = false;  ///< the direction handlers this component holds down
};

}  // namespace gameplay
