// SPDX-License-Identifier: MIT
// The options screen: bindings applied at once, swaps, what survives a restart, and reaching it
// from the pause popup with the keyboard.
#include "screens/options/options_popup.h"

#include <filesystem>

#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "tests/screens/screens_fixture.h"

using screenstest::ScreensFixture;

namespace {

// Operates the options popup as a player would and checks each change in three places: the live
// input, the settings object and the file on disk. Every test gets its own settings folder, loaded
// after the base fixture is up and removed once it has been torn down. Most tests reach the popup
// through Home, one through the pause popup.
struct Options : ScreensFixture {
    std::filesystem::path folder;

    void SetUp() override {
        ScreensFixture::SetUp();
        // Seed and test name keep tests from sharing a folder.
        folder = std::filesystem::temp_directory_path() /
                 ("sq_options_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Files left by an interrupted run would otherwise be loaded as this test's settings.
        std::filesystem::remove_all(folder);
        settings->loadFile(folder);
    }
    void TearDown() override {
        ScreensFixture::TearDown();
        std::filesystem::remove_all(folder);
    }
    void openOptions() {
        open("Home");
        click("settingButton");
        frames(1);
        click("optionsButton");
        frames(1);
    }
    screens::OptionsPopup& options() { return get<screens::OptionsPopup>("OptionsPopup"); }
};

}  // namespace

TEST_F(Options, ARebindingWorksAtOnceAndTheKeyItTookIsSwapped) {
    openOptions();
    click("tabButton2");
    // Row objects are named after the action's numeric value, hence the casts here and below.
    click("keyButton" + std::to_string(static_cast<int>(engine::Action::Shoot)));
    EXPECT_TRUE(options().listening());
    frames(1);
    tap("Space");  // jump's key
    EXPECT_FALSE(options().listening());
    // Shoot had J and Jump had Space, so taking Space hands J to Jump, both in the live input and
    // in the settings.
    EXPECT_EQ(input->bindings(engine::Action::Shoot).front(), "Space");
    EXPECT_EQ(input->bindings(engine::Action::Jump).front(), "J");
    EXPECT_EQ(settings->controls().at("jump").front(), "J");
    EXPECT_EQ(text("keyText" + std::to_string(static_cast<int>(engine::Action::Jump))), "J");
    EXPECT_NE(text("controlsStatus").find("Jump now uses J"), std::string::npos);
    input->keyDown("Space");
    EXPECT_TRUE(input->action(engine::Action::Shoot));
    EXPECT_FALSE(input->action(engine::Action::Jump));
    input->keyUp("Space");

    // A rebound confirm presses the focused control of a menu.
    options().Bind(engine::Action::Confirm, "K");
    ui->setFocus(&get<engine::Selectable>("resetControlsButton"));
    tap("K");
    // The reset button had the focus, so the defaults being back proves that K acted as confirm.
    EXPECT_EQ(input->bindings(engine::Action::Jump).front(), "Space") << "the reset ran";
    EXPECT_EQ(settings->controls().at("shoot").front(), "J");
    EXPECT_EQ(settings->controls().at("confirm").front(), "Return");
}

TEST_F(Options, WhileAKeyIsAwaitedNothingElseReactsAndEscapeOnlyTakesThePadsTurn) {
    openOptions();
    click("tabButton2");
    const int jump = static_cast<int>(engine::Action::Jump);
    click("padButton" + std::to_string(jump));
    frames(1);
    tap("Escape");  // cancels a pad binding; the screen stays
    EXPECT_FALSE(options().listening());
    EXPECT_TRUE(shown("OptionsPopup"));
    // The pad button is the last entry of an action's keys, the main key the first.
    EXPECT_EQ(settings->controls().at("jump").back(), "PadA");

    click("padButton" + std::to_string(jump));
    frames(1);
    EXPECT_FALSE(get<engine::Button>("OptionsPopup/closeButton").interactable) << "locked while waiting";
    tap("PadY");
    // PadY was Hand's, so the two actions trade: Jump gets PadY and Hand gets PadA.
    EXPECT_EQ(settings->controls().at("jump").back(), "PadY");
    EXPECT_EQ(settings->controls().at("hand").back(), "PadA");
    EXPECT_TRUE(get<engine::Button>("OptionsPopup/closeButton").interactable);
}

TEST_F(Options, TheOptionsSurviveARestart) {
    openOptions();
    get<engine::Toggle>("fullscreenToggle").setIsOn(true);
    // These sliders hold the index of a choice, not the value itself: 3 stands for 120 frames and
    // 2 for 1920 x 1080. The volume slider is in percent, so 40 is stored as 0.4.
    get<engine::Slider>("frameCapSlider").setValue(3);  // 120
    get<engine::Slider>("windowSizeSlider").setValue(2);
    get<engine::Slider>("qualitySlider").setValue(2);      // medium
    get<engine::Slider>("renderScaleSlider").setValue(6);  // 75 %
    get<engine::Slider>("musicVolumeSlider").setValue(40);
    get<engine::Toggle>("reduceShakeToggle").setIsOn(true);
    get<engine::Toggle>("pauseOnFocusToggle").setIsOn(false);
    options().Bind(engine::Action::Hand, "H");

    // A second settings object knows only what the file holds, so this shows that each change was
    // written without a separate save step.
    adapters::Settings again;
    again.loadFile(folder);
    EXPECT_TRUE(again.fullscreen());
    EXPECT_EQ(again.targetFps(), 120);
    EXPECT_EQ(again.windowWidth(), 1920);
    EXPECT_EQ(again.windowHeight(), 1080);
    EXPECT_EQ(again.graphicsQuality(), adapters::Settings::GraphicsQuality::Medium);
    EXPECT_DOUBLE_EQ(again.renderScale(), 0.75);
    EXPECT_FALSE(again.dynamicResolution());
    EXPECT_DOUBLE_EQ(again.musicVolume(), 0.4);
    EXPECT_TRUE(again.reduceShake());
    EXPECT_FALSE(again.pauseOnFocusLoss());
    EXPECT_EQ(again.controls().at("hand").front(), "H");

    // Shown again as stored, without writing anything back.
    settings->loadFile(folder);
    // The popup is closed and opened again, so that its controls are filled from the settings just
    // loaded.
    click("OptionsPopup/closeButton");
    click("optionsButton");
    frames(1);
    EXPECT_TRUE(get<engine::Toggle>("fullscreenToggle").isOn());
    EXPECT_EQ(get<engine::Slider>("musicVolumeSlider").value(), 40.0f);
    EXPECT_EQ(text("windowSizeSliderRow/valueText"), "1920 x 1080");
    EXPECT_EQ(text("qualitySliderRow/valueText"), "Medium");
    EXPECT_EQ(text("renderScaleSliderRow/valueText"), "75 %");

    // The first choice of the scale is the dynamic one, which drops the fixed scale.
    get<engine::Slider>("renderScaleSlider").setValue(0);
    EXPECT_TRUE(settings->dynamicResolution());
    // Zero means that no fixed scale is set.
    EXPECT_DOUBLE_EQ(settings->renderScale(), 0.0);
}

TEST_F(Options, ThePausePopupOpensThemOverTheFrozenGame) {
    open("Level_3");
    click("pauseButton");
    seconds(0.4);
    ASSERT_EQ(timeScale(), 0.0f);
    click("optionsButton");
    // The time scale is 0 here, so an opening animation that ran on game time would never reach
    // full size.
    seconds(0.4);
    EXPECT_TRUE(shown("OptionsPopup"));
    EXPECT_EQ(find("OptionsPopup/popup")->transform().localScale().x, 1.0f) << "it opens in real time";
    tap("Escape");
    // Escape closes only the topmost popup; the pause popup stays and the game remains frozen.
    EXPECT_FALSE(shown("OptionsPopup"));
    EXPECT_TRUE(shown("PausePopup"));
    EXPECT_EQ(timeScale(), 0.0f);
}
