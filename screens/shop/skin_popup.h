// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <glm/glm.hpp>
#include <vector>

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

namespace screens {

class SkinItem;
class SpiritItem;

/// The skin and spirit shop, opened from home while the view slides to the hero. Looking at an
/// entry dresses the home hero in it; an owned skin or spirit is worn at once, a locked one
/// shows the ways to get it: coins, a video, reaching its level, a trial for one level, or a
/// number of videos for a spirit. It slides in from the left and slides out before it closes.
class SkinPopup : public toolkit::BaseUIMenu {
  public:
    static constexpr const char* kIdentifier = "Popup/SkinPopup";
    static constexpr int kTabs = 4;  ///< normal, rescue, special skins; spirits
    static constexpr float kSlideSeconds = 0.3f;

    engine::WeakRef<engine::Button> closeButton, coinAdsButton, tryButton, unlockButton, buyButton;
    engine::WeakRef<engine::Button> normalButton, rescueButton, specialButton, spiritButton;
    engine::WeakRef<engine::Button> getSpiritButton;
    engine::WeakRef<engine::Text> coinAdsTxt, coinTxt, unlockInform, valueSpiritText;
    engine::WeakRef<engine::Text> skinNameText;  ///< the name of what is looked at
    engine::WeakRef<engine::Text> coinText;      ///< the player's coins
    std::array<engine::WeakRef<engine::Text>, kTabs> tabText;
    std::vector<engine::WeakRef<SkinItem>> skinItem;
    std::vector<engine::WeakRef<SpiritItem>> spiritItem;
    std::array<engine::WeakRef<engine::Object>, kTabs> tabSkin;
    engine::WeakRef<engine::Object> body;  ///< what slides in and out
    int idSkinView = 0;
    int idSPiritView = 0;

    /// Registers the template "UI/Popup/SkinPopup".
    static void RegisterTemplate();

    void SellectSkin(int idSkin);
    void SellectSpirit(int idSpirit);
    /// Shows the action buttons for a skin, or for the viewed spirit when `idSkin` is −1.
    void ActiveButton(int idSkin);
    void ActiveTab(int id);
    int shownTab() const { return tab_; }

    void CloseClick();
    void CoinAdsClick();
    void TrySkinClick();
    void BuySkinClick();
    void UnlockSkinClick();
    void GetSpiritClick();
    /// The end of the slide-out.
    void ClosePopup();
    void HandleSafeChoice() override;

    void onEnable() override;
    void onDisable() override;
    void onStart() override;

  private:
    void OnUpdateData(engine::Component* sender, const toolkit::EventParam& param);
    void AfterReward(services::RewardID placement, void (SkinPopup::*onEarned)());
    void GrantCoins();
    void GrantTrial();
    void GrantUnlock();
    void GrantSpiritVideo();
    /// The viewed skin becomes owned and worn.
    void GainSkin();
    void Slide(bool in);
    void RefreshCoins();
    void ShowName(const std::string& name);

    int tab_ = 0;
    bool closing_ = false;
    glm::vec2 rest_{0.0f};
    bool restKnown_ = false;
    engine::TweenHandle slide_;
};

}  // namespace screens
