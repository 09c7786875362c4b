// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/weak_ref.h"
#include "engine/tween/tween_handle.h"
#include "toolkit/events/event_listener.h"
#include "toolkit/ui/base_ui_menu.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

namespace toolkit {
class StarUIFly;
}

namespace screens {

/// A run of seven rewards, one per calendar day: coins on days 1, 3, 4 and 6, lives on days 2
/// and 5, a skin on day 7, amounts from the tuning record. The next day of the run can be
/// claimed once its date is later than the date of the last claim (day 1 at once), plainly or
/// doubled for a video (not the skin). The run never repeats: after the seventh claim every day
/// shows as collected.
class DailyRewardPopup : public toolkit::BaseUIMenu {
  public:
    static constexpr const char* kIdentifier = "Popup/DailyRewardPopup";
    static constexpr int kDays = 7;
    static constexpr int kLifePictures = 3;
    static constexpr double kFlyStart = 0.45;
    static constexpr double kFlyGap = 0.2;
    static constexpr double kFlyLanded = 1.3;
    static constexpr double kCounterHide = 0.5;

    engine::WeakRef<engine::Button> claimButton, claimX2Button, closeButton;
    engine::WeakRef<engine::Object> button;  ///< holds the claim buttons; shown only when a claim is possible
    std::vector<engine::WeakRef<engine::Object>> checkCollected, focus, textDay;
    std::vector<engine::WeakRef<engine::Image>> bgDay;
    std::vector<engine::WeakRef<engine::Text>> valueText;
    std::vector<engine::WeakRef<engine::Object>> itemIcon;
    glm::vec4 bgCollected{0.25f, 0.55f, 0.35f, 1.0f}, bgCanCollect{1.0f, 0.70f, 0.25f, 1.0f};
    engine::WeakRef<engine::Object> life, coin;          ///< the counters shown during a fly effect
    engine::WeakRef<engine::Text> lifeText, coinText;    ///< their totals
    engine::WeakRef<engine::Object> coinIcon, lifeIcon;  ///< where the pictures fly to
    std::vector<engine::WeakRef<toolkit::StarUIFly>> coinFx, lifeFx;
    engine::WeakRef<engine::Object> daylyAnim;   ///< the counter strip that slides in while pictures fly
    engine::WeakRef<engine::Object> popup;       ///< the box that grows in
    engine::WeakRef<engine::Text> comeBackText;  ///< says when the next claim comes, in place of the buttons
    float claimOffset = -200.0f;  ///< the claim button's x beside the doubled one (canvas units)
    int today = 0;                ///< the local date (yyyymmdd) when the popup opened

    /// Registers the template "UI/Popup/DailyRewardPopup".
    static void RegisterTemplate();

    /// Lights the claimable day and ticks the collected ones; shows the claim buttons only when
    /// a claim is possible (the doubled one not on the skin day).
    void CheckCanCollect();
    /// Grants the next day's reward `multiplier` times (the skin once), moves the run on and
    /// starts the fly effect. Does nothing when no claim is possible.
    void Claim(int multiplier);
    void ClaimX2Click();
    void CloseClick();
    /// Whether the next day of the run can be claimed on the date `today`.
    bool CanClaim() const;

    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void HandleSafeChoice() override { CloseClick(); }

  private:
    void OnUpdateData(engine::Component* sender, const toolkit::EventParam& param);
    void RefreshCounters();
    void ShowCoin(bool on);
    engine::Routine Fly(bool coins, int day);

    engine::TweenHandle pulse_;
    bool flying_ = false;  ///< a fly effect has not yet told the counters elsewhere
};

}  // namespace screens
