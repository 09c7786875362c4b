// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/weak_ref.h"
#include "engine/tween/tween_handle.h"
#include "services/ad_types/reward_id.h"
#include "toolkit/events/event_listener.h"
#include "toolkit/ui/base_ui_menu.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace toolkit {
class StarUIFly;
}

namespace screens {

class HomePanelSlide;

/// The home screen's menu: coin and life counters with their video offers, the play button,
/// the buttons to the other screens, and — right after a won level — the victory panel that
/// banks the level's coins, offers to double them for a video and flies coin icons to the
/// counter. The counters show the old totals until a trail has landed (EventID::UpdateData).
class HomePanel : public toolkit::BaseUIMenu {
  public:
    static constexpr const char* kIdentifier = "HomePanel";
    static constexpr double kTrailStart = 0.8;
    static constexpr double kCoinGap = 0.15;
    static constexpr double kLifeGap = 0.2;
    static constexpr double kTrailEnd = 1.0;
    static constexpr double kShowPlaySeconds = 3.0;
    static constexpr double kShowCoinSeconds = 1.3;

    // Buttons.
    engine::WeakRef<engine::Button> settingButton, daillyRewardButton, spinButton, cardButton, coinAdsButton,
        lifeAdsButton, skinButton, sellectLevelButton, playButton, playLevelButton, doubleCoinButton;
    // Texts.
    engine::WeakRef<engine::Text> doubleCoinText, levelButtonText, levelWinText, coinWinText, coinRewardText,
        lifeRewardText, lifeGetText, coinText, lifeText;
    // Badges.
    engine::WeakRef<engine::Object> notiDailly, notiSpin, notiCard, notiSkin;
    // Objects.
    engine::WeakRef<engine::Object> winPanel, coinCollect, lifeCollect, initNubisMesseger;
    // Fly effects.
    std::vector<engine::WeakRef<toolkit::StarUIFly>> coinFx, lifeFx;
    engine::WeakRef<engine::Object> coinTarget, lifeTarget;
    engine::WeakRef<HomePanelSlide> anim;

    /// Registers the template "UI/HomePanel".
    static void RegisterTemplate();

    /// The panel's per-opening set-up (badges, victory state, offers).
    void Init();
    void ShowButtonPlay();
    void ShowCoinCollect();
    /// Shows the stored coin and life totals.
    void RefreshCounters();

    void PlayClick();
    void SettingClick();
    void DailyClick();
    void SpinClick();
    void CardClick();
    void SkinClick();
    void SellectLevelClick();
    void CoinAdsClick();
    void LifeAdsClick();
    void DoubleCoinClick();

    void onEnable() override;
    void onDisable() override;
    void onStart() override;

  private:
    void OnCloseSkinPopup(engine::Component* sender, const toolkit::EventParam& param);
    void OnUpdateData(engine::Component* sender, const toolkit::EventParam& param);
    /// Asks for an interstitial first when the tuning record says so, then acts.
    void AfterInter(services::RewardID placement, std::function<void()> action);
    /// Asks for a rewarded video and, only when it was watched, calls `onEarned` (never after
    /// the panel is gone).
    void AfterReward(services::RewardID placement, void (HomePanel::*onEarned)());
    void GrantCoins();
    void GrantLives();
    void GrantDoubleCoins();
    /// Opens a popup of the menu stack, or says it is coming soon while it does not exist yet.
    static void OpenPopup(const std::string& identifier);
    void StartCoinTrail();
    void StartLifeTrail();
    engine::Routine Trail(std::vector<engine::WeakRef<toolkit::StarUIFly>>* icons,
                          engine::WeakRef<engine::Object> from, engine::WeakRef<engine::Object> to,
                          double gap, bool sound);

    engine::TweenHandle pulse_;
};

}  // namespace screens
