// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/weak_ref.h"
#include "engine/tween/tween_handle.h"
#include "toolkit/ui/base_ui_menu.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace screens {

/// The reward chest's popup in a level: a random number of coins and a random number of lives
/// (from the tuning record), each for a rewarded video, each once per opening. Closing it shuts
/// the chest, which can be opened again for a new offer.
class ChestPopup : public toolkit::BaseUIMenu {
  public:
    static constexpr const char* kIdentifier = "Popup/ChestPopup";

    engine::WeakRef<engine::Button> getCoinButton;
    engine::WeakRef<engine::Button> getLifeButton;
    engine::WeakRef<engine::Button> closeButton;
    engine::WeakRef<engine::Text> lifeTxt;
    engine::WeakRef<engine::Text> coinTxt;
    engine::WeakRef<engine::Object> popup;  ///< the panel that grows in
    int coinClollect = 0;                   ///< coins on offer
    int lifeCollect = 0;                    ///< lives on offer

    /// Registers the template "UI/Popup/ChestPopup".
    static void RegisterTemplate();

    void GetCoinClick();
    void GetLifeClick();
    void CloseClick();

    /// Draws a new offer, shows both buttons and grows the panel in.
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    /// Back closes it.
    void HandleSafeChoice() override;

  private:
    /// One offer: after an earned video, coins (or lives) are added, the counters told, a toast
    /// shows the amount and the offer's button goes.
    void Offer(bool coins);
    engine::TweenHandle pulseCoin_, pulseLife_;
};

}  // namespace screens
