// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/routine.h"
#include "engine/core/weak_ref.h"
#include "engine/tween/tween_handle.h"
#include "toolkit/ui/base_ui_menu.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace screens {

/// Opens when the hero dies with no life left after a checkpoint: a revive for a rewarded video
/// (available at once, its button pulsing), and a replay of the level that becomes available
/// after a 5…0 countdown in game time. Closing reports the level as failed and restarts the
/// level being played.
class RevivePopup : public toolkit::BaseUIMenu {
  public:
    static constexpr const char* kIdentifier = "Popup/RevivePopup";
    static constexpr int kCountFrom = 5;

    engine::WeakRef<engine::Button> reviveButton;
    engine::WeakRef<engine::Button> replayButton;
    engine::WeakRef<engine::Button> closeButton;
    engine::WeakRef<engine::Text> timeText;
    engine::WeakRef<engine::Object> popup;  ///< the box that grows in

    /// Registers the template "UI/Popup/RevivePopup".
    static void RegisterTemplate();

    void ReviveClick();
    void ReplayClick();
    void CloseClick();

    /// The level being played: the scene's build index − 1.
    int PlayedLevel() const;

    void onEnable() override;
    void onDisable() override;
    void onStart() override;

  private:
    engine::Routine Countdown();
    void ReportFailed();

    engine::TweenHandle pulse_;
};

}  // namespace screens
