// SPDX-License-Identifier: MIT
#include "toolkit/events/event_id.h"

namespace toolkit {

// Turns an event into the text used in log lines, through a switch in which each enumerator
// returns its own spelling, so a new event needs a case here as well as its value in the enum.
// There is no default label, which lets compilers that check switches over enums warn about an
// enumerator left out.
std::string eventName(EventID id) {
    switch (id) {
        case EventID::UpdateData:
            return "UpdateData";
        case EventID::CollectItems:
            return "CollectItems";
        case EventID::TrialSkin:
            return "TrialSkin";
        case EventID::SkinShop:
            return "SkinShop";
        case EventID::BuySpecial:
            return "BuySpecial";
        case EventID::X2Hearth:
            return "X2Hearth";
        case EventID::X2Dame:
            return "X2Dame";
        case EventID::UpdateHeart:
            return "UpdateHeart";
        case EventID::SellectSkin:
            return "SellectSkin";
        case EventID::ClickSkin:
            return "ClickSkin";
        case EventID::PauseClick:
            return "PauseClick";
        case EventID::ClosePauseClick:
            return "ClosePauseClick";
        case EventID::StartGame:
            return "StartGame";
        case EventID::KillEnemy:
            return "KillEnemy";
        case EventID::GameWin:
            return "GameWin";
        case EventID::GameFalse:
            return "GameFalse";
        case EventID::Revivel:
            return "Revivel";
        case EventID::CloseSkinPopup:
            return "CloseSkinPopup";
        case EventID::CloseChestAds:
            return "CloseChestAds";
        case EventID::EndStory:
            return "EndStory";
        case EventID::Tutorial:
            return "Tutorial";
        case EventID::BossDeath:
            return "BossDeath";
    }
    // Reached by values that match no case, such as the reserved 2, which gives "2", so a log line
    // still tells which event was meant.
    return std::to_string(static_cast<std::int32_t>(id));
}

}  // namespace toolkit
