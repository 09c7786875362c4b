// SPDX-License-Identifier: MIT
// The settings popup, the credits above it, and the notice after the last level.
#include "adapters/browser/recording_browser.h"
#include "engine/ui/toggle.h"
#include "tests/screens/screens_fixture.h"
#include "toolkit/audio/audio_manager.h"

using screenstest::ScreensFixture;

namespace {

// Drives the settings popup from the home screen, with the credits and the level map opened on top
// of it or of the notice. openSettings loads Home and gives the popup its first frame, after which
// its buttons can be clicked. A recording browser, added once the base fixture has built the
// engine, collects the addresses the legal buttons ask for.
struct Settings : ScreensFixture {
    adapters::RecordingBrowser* browser = nullptr;
    void SetUp() override {
        ScreensFixture::SetUp();
        browser = &e->addSystem<adapters::RecordingBrowser>();
    }
    void openSettings() {
        open("Home");
        click("settingButton");
        frames(1);
    }
};

}  // namespace

TEST_F(Settings, MusicOffSilencesAtOnceAndStaysOffAfterARestart) {
    openSettings();
    click("musicToggle");
    EXPECT_FALSE(gd().Music());
    EXPECT_EQ(toolkit::AudioManager::Instance()->musicVolume, 0.0f);
    // Boots the game a second time within the test. The choice has to come through in the game
    // data and in the switch of a newly built popup.
    bootScreens();
    EXPECT_FALSE(gd().Music());
    open("Home");
    click("settingButton");
    EXPECT_FALSE(get<engine::Toggle>("musicToggle").isOn());
}

TEST_F(Settings, TheLegalPagesOpenTheAddressesOfTheSettings) {
    openSettings();
    click("privacyButton");
    click("termButton");
    ASSERT_EQ(browser->opened.size(), 2u);
    EXPECT_EQ(browser->opened[0], settings->privacyUrl());
    EXPECT_EQ(browser->opened[1], settings->termsUrl());
}

TEST_F(Settings, TheCreditsOpenAboveAndCloseBackToTheSettings) {
    openSettings();
    click("creditButton");
    frames(1);
    EXPECT_TRUE(shown("CreditPopUp"));
    EXPECT_TRUE(shown("SettingPopup"));
    // The parent's name picks the credits' own button. A bare name would take the first
    // closeButton in the scene, which may belong to another popup.
    click("CreditPopUp/closeButton");
    EXPECT_FALSE(shown("CreditPopUp"));
    EXPECT_TRUE(shown("SettingPopup"));
    click("creditButton");
    click("okButton");
    EXPECT_FALSE(shown("CreditPopUp")) << "its OK closes it too";
}

TEST_F(Settings, TheNoticeStaysUnderTheLevelMapItOpens) {
    // One past the 60 levels of the build list, so there is no level left to play and the notice
    // opens instead.
    gd().SetCurrentLevel(61);
    open("Home");
    click("playButton");
    frames(1);
    ASSERT_TRUE(shown("CommingSoonPopup"));
    click("CommingSoonPopup/sellectLevelButton");
    frames(1);
    EXPECT_TRUE(shown("SellectLevelPopup"));
    EXPECT_TRUE(shown("CommingSoonPopup"));
}
