// SPDX-License-Identifier: MIT
#include "adapters/haptics/haptics.h"

#include "services/haptics/vibration_manager.h"
#include "tests/toolkit/game_fixture.h"
#include "tests/toolkit/ui_helpers.h"
#include "toolkit/ui_anim/button_click_effect.h"
#include "toolkit/ui_anim/button_scaler.h"

using adapters::HapticKind;
using services::VibrationManager;
using testsupport::GameFixture;

namespace {

// Checks which haptic kinds the game asks for, directly through the vibration manager and through
// button presses. The fixture puts one button with a scaler on a canvas and runs a frame before
// the test touches it. A press then runs one more frame, after which the tests read the recorded
// kinds and the number of sounding voices. Sound and haptics are checked apart, since either can
// be switched off without the other.
struct Haptics : GameFixture {
    engine::Object* pressable = nullptr;
    toolkit::ButtonScaler* scaler = nullptr;
    void SetUp() override {
        GameFixture::SetUp();
        engine::Scene& s = e.scenes().active();
        pressable = &testsupport::button(s, testsupport::canvas(s), "playButton", {400, 400});
        scaler = &pressable->addComponent<toolkit::ButtonScaler>();
        e.frame();
    }
    void press() {
        EXPECT_EQ(ui->press(*pressable), "");
        e.frame();
    }
};

}  // namespace

TEST_F(Haptics, EachOperationAsksForItsOwnKind) {
    VibrationManager& v = *VibrationManager::Instance();
    v.VibrateSelection(), v.VibrateSuccess(), v.VibrateWarning(), v.VibrateFailure(), v.VibrateLight();
    v.VibrateMedium(), v.VibrateHeaving(), v.VibrateRigid(), v.VibrateSoft();
    ASSERT_EQ(haptics->played.size(), 9u);
    // The calls above follow the numeric order of HapticKind, so the position equals the value:
    // VibrateWarning is called third and must be recorded as 2. Reordering the enum or the calls
    // breaks this.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(static_cast<int>(haptics->played[static_cast<std::size_t>(i)]), i);
}

TEST_F(Haptics, WithTheSwitchOffAPressGivesNothingAndSwitchingOnCountsFromTheNextPress) {
    gd->SetVibrate(false);
    press();
    EXPECT_TRUE(haptics->played.empty());
    EXPECT_EQ(voices(), 1);  // the press still sounds
    gd->SetVibrate(true);
    e.run(0.1);
    press();
    // Exactly one entry: the press made with the switch off is dropped, not kept for later.
    EXPECT_EQ(haptics->played, std::vector<HapticKind>{HapticKind::Selection});
}

TEST_F(Haptics, AButtonWithoutSoundStillTicks) {
    scaler->useAudio = false;
    press();
    EXPECT_EQ(voices(), 0);
    EXPECT_EQ(haptics->played, std::vector<HapticKind>{HapticKind::Selection});
}

TEST_F(Haptics, ADeviceWithoutHapticsGetsNothing) {
    haptics->hasDevice = false;
    press();
    EXPECT_TRUE(haptics->played.empty());
    adapters::NullHaptics none;
    EXPECT_FALSE(none.supported());
}

TEST_F(Haptics, EveryKindHasAShortRumble) {
    for (int i = 0; i < adapters::kHapticKindCount; ++i) {
        adapters::Rumble r = adapters::Haptics::rumbleFor(static_cast<HapticKind>(i));
        EXPECT_GT(r.milliseconds, 0u) << i;
        EXPECT_LE(r.milliseconds, 200u) << i;
        // The sum is tested because one of the two strengths may be zero, as long as the other is
        // not.
        EXPECT_GT(r.low + r.high, 0.0f) << i;
        EXPECT_LE(std::max(r.low, r.high), 1.0f) << i;
    }
    // 200 lies outside the known kinds and must give a rumble of no length.
    EXPECT_EQ(adapters::Haptics::rumbleFor(static_cast<HapticKind>(200)).milliseconds, 0u);
}

TEST_F(Haptics, TheClickEffectSwellsWhilePressedAndComesBackWhenReleased) {
    engine::Scene& s = e.scenes().active();
    engine::Object& close = testsupport::button(s, *e.find("Canvas"), "closeButton", {900, 400});
    close.addComponent<toolkit::ButtonClickEffect>();
    e.frame();
    // The two flags split the press into its down and up halves, so the held state can be observed
    // in between.
    ASSERT_EQ(ui->press(close, true, false), "");
    EXPECT_EQ(voices(), 1);
    e.run(0.15);
    EXPECT_FLOAT_EQ(close.transform().localScale().x, 1.05f);
    ASSERT_EQ(ui->press(close, false, true), "");
    e.run(0.15);
    EXPECT_FLOAT_EQ(close.transform().localScale().x, 1.0f);
    // Hidden while held (a close button closing its popup): back at its size next time.
    ui->press(close, true, false);
    e.run(0.15);
    close.setActive(false);
    // No frame runs after the hiding, so the size must be put back at once and not by an
    // animation.
    EXPECT_FLOAT_EQ(close.transform().localScale().x, 1.0f);
}
