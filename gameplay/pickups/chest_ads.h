// SPDX-License-Identifier: MIT
#pragma once

#include "gameplay/pickups/reward_target.h"
#include "toolkit/events/event_listener.h"

namespace gameplay {

/// The reward chest: the hero shoots it open (its hearts run out) and the chest popup offers
/// coins and lives for rewarded videos. When the popup closes the chest shuts again with 3
/// hearts, so it can be opened as often as the player likes.
class ChestAds : public RewardTarget {
  public:
    static constexpr const char* kPopup = "Popup/ChestPopup";
    static constexpr int kResetHeart = 3;

    /// Builds the chest, its hit box, aim marker and bar.
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void TakeDame() override;
    /// Opens the chest popup on the UI stack.
    void ShowWind();
    /// Shut again: 3 hearts, the hit box on, hits counted.
    void ResetChest();

  private:
    void OnCloseChest(engine::Component*, const toolkit::EventParam&);
    void setLid(bool open);
};

}  // namespace gameplay
