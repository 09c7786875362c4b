// SPDX-License-Identifier: MIT
#include "services/ads/reward_id.h"

namespace services {

// Turns a placement into the text that stands for it, one literal per enumerator, with the decimal
// number as the way out for values that have no name. MaxManager::ShowReward hands the result to
// the ad network as the placement, so editing a literal changes what is sent there, while
// renumbering an enumerator does not. A new member needs its own case here; until it has one, its
// number is sent instead.
std::string rewardIdName(RewardID id) {
    // There is no default label, which lets compilers that check enum switches point out a member
    // without a case. Adding one would silence that check.
    switch (id) {
        case RewardID::X2Reward: return "X2Reward";
        case RewardID::CloseSkinPopup: return "CloseSkinPopup";
        case RewardID::GetSpiritInShop: return "GetSpiritInShop";
        case RewardID::GetSkinInShop: return "GetSkinInShop";
        case RewardID::GetSkinInNewSkin: return "GetSkinInNewSkin";
        case RewardID::SettingButton: return "SettingButton";
        case RewardID::GetSkinRescue: return "GetSkinRescue";
        case RewardID::PauseClick: return "PauseClick";
        case RewardID::ClaimDailyX2: return "ClaimDailyX2";
        case RewardID::GetCardGift: return "GetCardGift";
        case RewardID::GetCoinChestInGame: return "GetCoinChestInGame";
        case RewardID::GetLifeChestInGame: return "GetLifeChestInGame";
        case RewardID::GetCoinInHome: return "GetCoinInHome";
        case RewardID::GetLifeInHome: return "GetLifeInHome";
        case RewardID::DoubleCoinInHome: return "DoubleCoinInHome";
        case RewardID::SkipLevel: return "SkipLevel";
        case RewardID::ClosePausePopup: return "ClosePausePopup";
        // The literals repeat the members letter for letter, odd spellings included, as here and
        // in "Revivel" or "SellectLevel". Tidying one up would split its reports between two
        // names.
        case RewardID::CloseSllecLevelPopup: return "CloseSllecLevelPopup";
        case RewardID::CloseSettingPopup: return "CloseSettingPopup";
        case RewardID::Revivel: return "Revivel";
        case RewardID::Spin: return "Spin";
        case RewardID::CloseGetSkinPopup: return "CloseGetSkinPopup";
        case RewardID::UnlockSkinInSkinPopup: return "UnlockSkinInSkinPopup";
        case RewardID::PlayLevel: return "PlayLevel";
        case RewardID::GetCoinInSkinPopup: return "GetCoinInSkinPopup";
        case RewardID::TrySkinInGame: return "TrySkinInGame";
        case RewardID::TrySkinInSkinPopup: return "TrySkinInSkinPopup";
        case RewardID::GetSkinInSkinPopup: return "GetSkinInSkinPopup";
        case RewardID::WatchAdsGift: return "WatchAdsGift";
        case RewardID::CoinFreeInShop: return "CoinFreeInShop";
        case RewardID::X2StarInWin: return "X2StarInWin";
        case RewardID::GetRewardInGiftBoxPopup: return "GetRewardInGiftBoxPopup";
        case RewardID::GetLottery: return "GetLottery";
        case RewardID::UseBoomInGame: return "UseBoomInGame";
        case RewardID::UseRemoveInGame: return "UseRemoveInGame";
        case RewardID::UseRainInGame: return "UseRainInGame";
        case RewardID::UseTrajectionInGame: return "UseTrajectionInGame";
        // Differs from GetStarInSkin further down by its last word alone; the two are separate
        // placements with the numbers 37 and 45, so take care not to swap their texts.
        case RewardID::GetStarInShop: return "GetStarInShop";
        case RewardID::GetBoomInShop: return "GetBoomInShop";
        case RewardID::GetRemoveInShop: return "GetRemoveInShop";
        case RewardID::GetRainInShop: return "GetRainInShop";
        case RewardID::GetTrajectionInShop: return "GetTrajectionInShop";
        case RewardID::GifBoxFlyInGame: return "GifBoxFlyInGame";
        case RewardID::GifBoxFlyInPopup: return "GifBoxFlyInPopup";
        case RewardID::OpenCardPopupButton: return "OpenCardPopupButton";
        case RewardID::GetStarInSkin: return "GetStarInSkin";
        case RewardID::EndLevel: return "EndLevel";
        // The numbering jumps from 46 to 48 here, and 59 is unused as well. A value of 47 cast to
        // RewardID matches no case and comes out as "47".
        case RewardID::WinLevel: return "WinLevel";
        case RewardID::FalseLevel: return "FalseLevel";
        case RewardID::GoHomeButton: return "GoHomeButton";
        case RewardID::ResetButton: return "ResetButton";
        case RewardID::CloseShopButton: return "CloseShopButton";
        case RewardID::ReplayButton: return "ReplayButton";
        case RewardID::CloseDailyButton: return "CloseDailyButton";
        case RewardID::OpenSpinPopupButton: return "OpenSpinPopupButton";
        case RewardID::OpenDailyPopupButton: return "OpenDailyPopupButton";
        case RewardID::CloseSpinButton: return "CloseSpinButton";
        case RewardID::OpenShopPopupButton: return "OpenShopPopupButton";
        case RewardID::SellectLevel: return "SellectLevel";
        case RewardID::SleepPhone: return "SleepPhone";
    }
    // Reached only by values without a case. The cast is needed because a scoped enum does not
    // convert to a number by itself; it loses nothing, as the underlying type is int, so even -1
    // comes out as "-1".
    return std::to_string(static_cast<int>(id));
}

}  // namespace services
