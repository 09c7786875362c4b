// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

namespace toolkit {

/// The game's events. Values 2 and 22 are reserved. UpdateHeart and Tutorial carry a 32-bit
/// integer parameter; the others none.
enum class EventID : std::int32_t {
    UpdateData = 0,
    CollectItems = 1,
    TrialSkin = 3,
    SkinShop = 4,
    BuySpecial = 5,
    X2Hearth = 6,
    X2Dame = 7,
    UpdateHeart = 8,
    SellectSkin = 9,
    ClickSkin = 10,
    PauseClick = 11,
    ClosePauseClick = 12,
    StartGame = 13,
    KillEnemy = 14,
    GameWin = 15,
    GameFalse = 16,
    Revivel = 17,
    CloseSkinPopup = 18,
    CloseChestAds = 19,
    EndStory = 20,
    Tutorial = 21,
    BossDeath = 23,
};

/// The event's name as written in log lines ("Revivel"); a value without a name gives its number.
std::string eventName(EventID id);

}  // namespace toolkit
