// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/weak_ref.h"
#include "toolkit/ui/base_ui_menu.h"

namespace engine {
class Button;
class Object;
class Toggle;
}  // namespace engine

namespace screens {

/// The settings popup of the home screen: the music, sound and vibration switches, the rating
/// prompt, the credits, the privacy policy and terms of use (opened in the desktop's browser
/// at the addresses of settings.json), and the way to the full options screen.
class SettingPopup : public toolkit::BaseUIMenu {
  public:
    static constexpr const char* kIdentifier = "Popup/SettingPopup";

    engine::WeakRef<engine::Button> closeButton;
    engine::WeakRef<engine::Toggle> musicToggle, soundToggle, vibrationToggle;
    engine::WeakRef<engine::Button> creditButton, rateButton, privacyButton, termButton;
    engine::WeakRef<engine::Button> optionsButton;
    engine::WeakRef<engine::Object> popup;

    static void RegisterTemplate();

    void CloseClick();
    void RateClick();
    void CreditClick();
    void OptionsClick();
    void PrivacyClick();
    void TermClick();
    void MusicClick(bool isOn);
    void SoundClick(bool isOn);
    void VibrationClick(bool isOn);
    void HandleSafeChoice() override;

    void onEnable() override;
    void onStart() override;
};

}  // namespace screens
