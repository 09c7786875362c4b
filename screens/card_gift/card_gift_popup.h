// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "engine/core/weak_ref.h"
#include "toolkit/events/event_listener.h"
#include "toolkit/ui/base_ui_menu.h"

namespace engine {
class Button;
class Object;
}  // namespace engine

namespace screens {

class CardGift;

/// The card gifts: a row of cards, each giving a skin for a number of rewarded videos watched
/// anywhere in the game. The tuning record names each card's skin and count (idSkinsGift,
/// countSkinsGift), so a remote configuration changes them.
class CardGiftPopup : public toolkit::BaseUIMenu {
  public:
    static constexpr const char* kIdentifier = "Popup/CardGiftPopup";

    engine::WeakRef<engine::Button> closeButton;
    std::vector<engine::WeakRef<CardGift>> cards;
    engine::WeakRef<engine::Object> popup;  ///< the box that grows in

    /// Registers the template "UI/Popup/CardGiftPopup".
    static void RegisterTemplate();

    /// Gives each card its skin and count from the tuning record (cards beyond it are hidden).
    void SetCards();

    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void HandleSafeChoice() override { Pop(); }

  private:
    void OnUpdateData(engine::Component* sender, const toolkit::EventParam& param);
    void SetFocus();
};

}  // namespace screens
