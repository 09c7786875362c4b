// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace services {

/// The placement of an ad request, naming the button that made it. Only the member's name
/// travels (to analytics); the numbers are tags and have gaps.
enum class RewardID {
    X2Reward = 0,
    CloseSkinPopup = 1,
    GetSpiritInShop = 2,
    GetSkinInShop = 3,
    GetSkinInNewSkin = 4,
    SettingButton = 5,
    GetSkinRescue = 6,
    PauseClick = 7,
    ClaimDailyX2 = 8,
    GetCardGift = 9,
    GetCoinChestInGame = 10,
    GetLifeChestInGame = 11,
    GetCoinInHome = 12,
    GetLifeInHome = 13,
    DoubleCoinInHome = 14,
    SkipLevel = 15,
    ClosePausePopup = 16,
    CloseSllecLevelPopup = 17,
    CloseSettingPopup = 18,
    Revivel = 19,
    Spin = 20,
    CloseGetSkinPopup = 21,
    UnlockSkinInSkinPopup = 22,
    PlayLevel = 23,
    GetCoinInSkinPopup = 24,
    TrySkinInGame = 25,
    TrySkinInSkinPopup = 26,
    GetSkinInSkinPopup = 27,
    WatchAdsGift = 28,
    CoinFreeInShop = 29,
    X2StarInWin = 30,
    GetRewardInGiftBoxPopup = 31,
    GetLottery = 32,
    UseBoomInGame = 33,
    UseRemoveInGame = 34,
    UseRainInGame = 35,
    UseTrajectionInGame = 36,
    GetStarInShop = 37,
    GetBoomInShop = 38,
    GetRemoveInShop = 39,
    GetRainInShop = 40,
    GetTrajectionInShop = 41,
    GifBoxFlyInGame = 42,
    GifBoxFlyInPopup = 43,
    OpenCardPopupButton = 44,
    GetStarInSkin = 45,
    EndLevel = 46,
    WinLevel = 48,
    FalseLevel = 49,
    GoHomeButton = 50,
    ResetButton = 51,
    CloseShopButton = 52,
    ReplayButton = 53,
    CloseDailyButton = 54,
    OpenSpinPopupButton = 55,
    OpenDailyPopupButton = 56,
    CloseSpinButton = 57,
    OpenShopPopupButton = 58,
    SellectLevel = 60,
    SleepPhone = 61,
};

/// The member's name ("Revivel"); a number that names no member gives its decimal form.
std::string rewardIdName(RewardID id);

}  // namespace services
