// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/weak_ref.h"
#include "engine/tween/tween_handle.h"
#include "toolkit/ui/base_ui_menu.h"

namespace engine {
class Button;
class Object;
class Toggle;
}  // namespace engine

namespace screens {

/// The pause popup of a level: it grows in and then freezes the game (time scale 0) — only
/// while it is still open, so closing it during its opening never leaves the game frozen.
/// Every way out sets the time scale back to 1: resume, home and restart at once, skip only
/// after an earned video. Home, restart and skip act on the level being played; a skip unlocks
/// the next level only when the played level is the frontier.
class PausePopup : public toolkit::BaseUIMenu {
  public:
    static constexpr const char* kIdentifier = "Popup/PausePopup";
    static constexpr float kOpenSeconds = 0.3f;

    engine::WeakRef<engine::Button> closeButton;
    engine::WeakRef<engine::Toggle> musicToggle;
    engine::WeakRef<engine::Toggle> soundToggle;
    engine::WeakRef<engine::Toggle> vibrationToggle;
    engine::WeakRef<engine::Button> homeButton;
    engine::WeakRef<engine::Button> resetButton;
    engine::WeakRef<engine::Button> skipLevelButton;
    engine::WeakRef<engine::Button> optionsButton;  ///< the options screen, over the paused game
    engine::WeakRef<engine::Object> popup;          ///< the box that grows in

    /// Registers the template "UI/Popup/PausePopup".
    static void RegisterTemplate();

    void CloseClick();
    void HomeClick();
    void ResetClick();
    void SkipLevelClick();
    void OptionsClick();
    void MusicClick(bool isOn);
    void SoundClick(bool isOn);
    void VibrationClick(bool isOn);

    /// The level being played: the scene's build index − 1.
    int PlayedLevel() const;

    /// Escape resumes, like the resume button.
    void HandleSafeChoice() override;

    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    /// The pause key resumes too, from the frame after the popup opened.
    void onUpdate(float dt) override;

  private:
    void SetTimeScale(float s);
    void OnSkipAnswer(bool earned);

    engine::TweenHandle opening_;
    long long openedFrame_ = -1;
};

}  // namespace screens
