// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"
#include "engine/tween/tween_handle.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace screens {

/// The new-skin screen after a rescue level's first win: the rescued character turns on a
/// pedestal in its skin, offered for a rewarded video; either way the player goes home.
class GetSkinPopup : public engine::Component {
  public:
    engine::WeakRef<engine::Button> closeButton;
    engine::WeakRef<engine::Button> getSkinButton;
    engine::WeakRef<engine::Object> skin;  ///< the holder the rescued character is built under
    engine::WeakRef<engine::Text> nameText;

    /// Dresses the character in the rescued skin, hooks the buttons, pulses the get button.
    void onStart() override;
    void onDisable() override;
    /// Back closes.
    void onUpdate(float dt) override;

    void GetSkinButton();
    void CloseClick();

  private:
    engine::TweenHandle pulse_;
};

}  // namespace screens
