// SPDX-License-Identifier: MIT
#pragma once

namespace services {

/// Identifiers of the screens that the menu stack opens.
struct GlobalInfo {
    // The panels' values are bare names while the popups' values already carry their "Popup/"
    // subfolder, so put after this prefix they read "UI/HomePanel" and "UI/Popup/PausePopup".
    static constexpr const char* UIFolder = "UI/";
    static constexpr const char* HomePanel = "HomePanel";
    static constexpr const char* GamePlayPanel = "GamePlayPanel";
    static constexpr const char* PausePopup = "Popup/PausePopup";
    // The value is an identifier, so its spelling, like that of SellectLevelPopup, must stay equal
    // to the name the screen is stored under.
    static constexpr const char* CommingSoonPopup = "Popup/CommingSoonPopup";
    static constexpr const char* DailyRewardPopup = "Popup/DailyRewardPopup";
    static constexpr const char* ChestPopup = "Popup/ChestPopup";
    static constexpr const char* RevivePopup = "Popup/RevivePopup";
    static constexpr const char* CardGiftPopup = "Popup/CardGiftPopup";
    static constexpr const char* SellectLevelPopup = "Popup/SellectLevelPopup";
    static constexpr const char* CreditPopUp = "Popup/CreditPopUp";
    static constexpr const char* SpinPopup = "Popup/SpinPopup";
    static constexpr const char* SkinPopup = "Popup/SkinPopup";
    static constexpr const char* SettingPopup = "Popup/SettingPopup";
};

}  // namespace services
