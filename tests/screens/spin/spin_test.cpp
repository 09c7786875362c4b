// SPDX-License-Identifier: MIT
// The lucky wheel: the slot of each final angle, the draw's odds, the free spin per calendar
// day and the paid one, one turn at a time, and collecting that adds nothing.
#include <array>

#include "engine/core/local_clock.h"
#include "engine/core/random.h"
#include "screens/spin/spin_popup.h"
#include "tests/screens/screens_fixture.h"
#include "tests/support/allocation_counter.h"

using screens::SpinPopup;
using screenstest::ScreensFixture;

namespace {

// Checks the lucky wheel in two layers. The static functions that draw an angle, settle it and
// turn it into a slot run without a scene, and the Spin fixture turns the real popup on the home
// screen. A spin goes from the free turn or a video to five seconds of turning, pays at the stop
// and shows the reward a moment later; collecting only closes that view. Tests that depend on the
// date set the clock or the stored date before openSpin, as the popup is opened anew to pick it
// up.
TEST(SpinSlots, EachFinalAngleLightsTheSlotOfItsRow) {
    // A slot is 45 degrees wide and owns its more negative end: -742.5 still lights slot 0, -742.6
    // lights 7, and so on down to slot 1. The eight together cover one full turn, from -697.5 to
    // -1057.5.
    const struct {
        float angle;
        int slot;
    } cases[] = {{-697.5f, 0}, {-742.5f, 0},  {-742.6f, 7},  {-787.5f, 7}, {-787.6f, 6}, {-832.5f, 6},
                 {-832.6f, 5}, {-877.5f, 5},  {-877.6f, 4},  {-922.5f, 4}, {-922.6f, 3}, {-967.5f, 3},
                 {-967.6f, 2}, {-1012.5f, 2}, {-1012.6f, 1}, {-1057.5f, 1}};
    for (const auto& c : cases) EXPECT_EQ(SpinPopup::SlotOf(c.angle), c.slot) << c.angle;
}

TEST(SpinSlots, TheSkinSlotsAnglesBecomeTheFirstSlots) {
    // Angles beyond -742.5 down to and including -787.5 belong to the skin slot and are moved to
    // the near edge, which is slot 0. One tenth further, -787.6 stays as it is and lights slot 6.
    EXPECT_EQ(SpinPopup::Settle(-787.5f), -742.5f);
    EXPECT_EQ(SpinPopup::Settle(-760.0f), -742.5f);
    EXPECT_EQ(SpinPopup::SlotOf(SpinPopup::Settle(-787.5f)), 0);
    EXPECT_EQ(SpinPopup::Settle(-742.5f), -742.5f);
    EXPECT_EQ(SpinPopup::Settle(-787.6f), -787.6f);
    EXPECT_EQ(SpinPopup::SlotOf(SpinPopup::Settle(-787.6f)), 6);
}

TEST(SpinSlots, TheWheelsPositionInAnyTurnGivesTheSameSlot) {
    // A wheel's position can be read a whole number of turns away from the drawn angle. For
    // example, -700 plus two turns is 20, and both must give slot 0.
    for (float a : {-700.0f, -760.0f, -800.0f, -1050.0f})
        for (int turns : {-2, -1, 1, 2})
            EXPECT_EQ(SpinPopup::SlotUnderPointer(a + 360.0f * turns), SpinPopup::SlotOf(a))
                << a << " " << turns;
}

TEST(SpinSlots, OverManySpinsTheFirstSlotWinsAQuarterTheOthersAnEighthAndTheSkinSlotNever) {
    // The fixed seed makes the draws the same on each run, so the tolerances below cannot fail by
    // chance.
    engine::Random random(20261224);
    std::array<int, SpinPopup::kSlots> wins{};
    constexpr int kSpins = 8000;
    for (int i = 0; i < kSpins; ++i) {
        const float a = SpinPopup::DrawAngle(random);
        ASSERT_GE(a, SpinPopup::kAngleMin);
        ASSERT_LE(a, SpinPopup::kAngleMax);
        ++wins[static_cast<std::size_t>(SpinPopup::SlotOf(a))];
    }
    // Slot 0 also receives the draws of the skin slot, two eighths in all: about 2000 of 8000
    // wins, give or take 160. The slots from 1 to 6 expect about 1000 each, give or take 120.
    EXPECT_NEAR(wins[0] / double(kSpins), 0.25, 0.02);
    for (int s = 1; s <= 6; ++s)
        EXPECT_NEAR(wins[static_cast<std::size_t>(s)] / double(kSpins), 0.125, 0.015) << s;
    EXPECT_EQ(wins[7], 0);
}

struct Spin : ScreensFixture {
    // The text must be a valid ISO date, as the parsed result is used without a check.
    void at(const char* iso) { engine::LocalClock::set(*engine::DateTime::parseIso(iso)); }
    SpinPopup& popup() { return get<SpinPopup>("SpinPopup"); }
    void openSpin() {
        if (scene() != "Home") open("Home");
        // Closes a popup left open by an earlier step, so that the click below is a true opening
        // and the free spin is worked out again.
        if (shown("SpinPopup")) popup().Pop();
        frames(2);
        click("spinButton");  // the home screen's
        frames(20);
        ASSERT_TRUE(shown("SpinPopup"));
    }
    /// The popup's own spin button (the home screen has one of that name too).
    void spin() { popup().SpinClick(); }
    // A prize is either coins or lives, so the sum rises whichever slot wins.
    int total() const { return gd().Coin() + gd().Life(); }
};

TEST_F(Spin, TheFreeSpinTurnsFiveSecondsAndIsUsedUpAtTheStopWithItsReward) {
    at("2026-12-31T12:00");
    openSpin();
    EXPECT_TRUE(popup().isCanSpinFree);
    EXPECT_TRUE(shown("freeText"));
    EXPECT_FALSE(shown("adsIcon"));
    const int before = total();
    spin();
    frames(1);
    EXPECT_TRUE(shown("rayTop"));
    EXPECT_TRUE(popup().Turning());
    seconds(2.0);
    spin();  // no second spin while the wheel turns
    // With the 2.0 seconds before, this stands at about 4.9 of the five seconds, and the next 0.2
    // crosses the stop.
    seconds(2.9);
    EXPECT_EQ(total(), before) << "nothing before the wheel stops";
    seconds(0.2);
    EXPECT_GT(total(), before);
    EXPECT_EQ(gd().DateTimeSpin(), 20261231) << "the free spin is used up with its reward";
    EXPECT_FALSE(shown("reward"));
    int lit = -1;
    for (int i = 0; i < SpinPopup::kSlots; ++i)
        if (shown("focusBg" + std::to_string(i))) lit = i;
    ASSERT_GE(lit, 0);
    EXPECT_NE(lit, 7);
    // The lit slot is the one under the pointer.
    EXPECT_EQ(SpinPopup::SlotUnderPointer(find("rotateRoot")->transform().localEulerAngles().z), lit);
    seconds(0.6);
    EXPECT_TRUE(shown("reward"));
    EXPECT_FALSE(shown("rayTop"));
    EXPECT_EQ(text("collectText").substr(0, 1), "+");
    EXPECT_FALSE(popup().isCanSpinFree);
    EXPECT_TRUE(shown("adsIcon"));

    const int won = total();
    click("collectButton");
    EXPECT_FALSE(shown("reward"));
    EXPECT_EQ(total(), won) << "collecting adds nothing";
}

TEST_F(Spin, AnotherSpinTheSameDayCostsAVideoAndTheNextDateIsFreeAgain) {
    gd().SetDateTimeSpin(20261224);  // the fixture's date: today's spin is used
    openSpin();
    EXPECT_FALSE(popup().isCanSpinFree);
    const int before = total();
    spin();
    endVideo(false);
    EXPECT_FALSE(popup().Turning()) << "no video, no spin";
    spin();
    endVideo(true);
    EXPECT_TRUE(popup().Turning());
    seconds(5.7);
    EXPECT_GT(total(), before);
    const int won = total();
    click("collectX2Button");
    EXPECT_EQ(total(), won) << "collecting adds nothing";

    // Only whole dates count: the 1st of the next month comes after the 31st.
    gd().SetDateTimeSpin(20261231);
    // In the stored form this day is 20270101, later than 20261231 although the day of the month
    // has dropped from 31 to 1.
    at("2027-01-01T08:00");
    openSpin();
    EXPECT_TRUE(popup().isCanSpinFree);
    gd().SetDateTimeSpin(15);  // a day of the month from an older save is long ago
    openSpin();
    EXPECT_TRUE(popup().isCanSpinFree);
}

TEST_F(Spin, TheCaptionsAndPrizesComeFromTheTuningRecord) {
    // The record counts its values from 1 and the wheel its slots from 0, so spinValue1 belongs to
    // slot 0 and spinValue7 to slot 6.
    sdk().valueConfrig.spinValue1 = 4321;
    sdk().valueConfrig.spinValue7 = 9;
    openSpin();
    EXPECT_EQ(text("valueText0"), "4321");
    EXPECT_EQ(text("valueText6"), "9");
    EXPECT_EQ(text("valueText7"), "Skin");
    const int coins = gd().Coin();
    // Pays out for an angle without turning the wheel: -700 lies in slot 0, which gives coins, and
    // -800 in slot 6, which gives lives.
    popup().SetDataValue(-700.0f);
    EXPECT_EQ(gd().Coin(), coins + 4321);
    const int lives = gd().Life();
    popup().SetDataValue(-800.0f);
    EXPECT_EQ(gd().Life(), lives + 9);
    EXPECT_EQ(text("collectText"), "+9");
}

TEST_F(Spin, TheTurningWheelAllocatesNothingPerFrameAndThePadSpinsIt) {
    openSpin();
    tap("PadA");  // the spin button has the focus
    ASSERT_TRUE(popup().Turning());
    // Leaves the cost of starting the spin out of the count. The measured two seconds end at about
    // 2.5 of five, with the wheel still turning.
    seconds(0.5);
    const std::uint64_t before = testsupport::allocationCount();
    seconds(2.0);  // slots pass the pointer
    EXPECT_EQ(testsupport::allocationCount() - before, 0u);
}

TEST_F(Spin, ClosedWhileTurningThePrizeIsStoredAtTheStopAndTheCountersShowIt) {
    openSpin();
    spin();
    seconds(1.0);
    popup().CloseClick();
    frames(2);
    ASSERT_FALSE(shown("SpinPopup"));
    const int before = total();
    // Together with the second before closing this passes the five-second stop, which has to pay
    // although the popup is hidden.
    seconds(4.5);
    EXPECT_GT(total(), before);
    EXPECT_EQ(text("coinText"), std::to_string(gd().Coin()));
    EXPECT_EQ(text("lifeText"), std::to_string(gd().Life()));
    openSpin();
    EXPECT_FALSE(popup().Turning());
    EXPECT_FALSE(popup().isCanSpinFree);
}

}  // namespace
