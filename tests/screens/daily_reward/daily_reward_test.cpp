// SPDX-License-Identifier: MIT
// The daily reward: the run of seven days by calendar date, the claims and the doubled claim,
// and the fly effect that refreshes the counters.
#include "engine/core/local_clock.h"
#include "screens/daily_reward/daily_reward_popup.h"
#include "tests/screens/screens_fixture.h"

using screenstest::ScreensFixture;

namespace {

struct Daily : ScreensFixture {
    void at(const char* iso) { engine::LocalClock::set(*engine::DateTime::parseIso(iso)); }
    /// Opens the popup from the home screen, as a player does.
    void openDaily() {
        if (scene() != "Home") open("Home");
        if (shown("DailyRewardPopup")) get<screens::DailyRewardPopup>("DailyRewardPopup").Pop();
        frames(2);
        click("daillyRewardButton");
        frames(20);
        ASSERT_TRUE(shown("DailyRewardPopup"));
    }
    bool claimable() { return shown("claimButton"); }
};

TEST_F(Daily, DayOneIsClaimableAtOnceOnAnyDate) {
    for (const char* date : {"2026-12-24T09:00", "2027-01-01T00:00", "2031-07-31T23:59"}) {
        gd().SetDayDaily(0);
        gd().SetDateTimeDaily(0);
        at(date);
        openDaily();
        EXPECT_TRUE(claimable()) << date;
        EXPECT_TRUE(shown("focus0")) << date;
    }
}

TEST_F(Daily, TheNextDayComesWithTheNextCalendarDateAcrossAMonthEnd) {
    at("2026-12-31T20:00");
    openDaily();
    const int coins = gd().Coin(), lives = gd().Life();
    click("claimButton");
    EXPECT_EQ(gd().Coin(), coins + 300);
    EXPECT_EQ(gd().DayDaily(), 1);
    EXPECT_EQ(gd().DateTimeDaily(), 20261231);
    EXPECT_FALSE(claimable()) << "once a day";
    EXPECT_TRUE(shown("checkCollected0"));
    EXPECT_FALSE(shown("focus1"));

    at("2026-12-31T23:59");
    openDaily();
    EXPECT_FALSE(claimable());
    at("2027-01-01T00:01");  // a later date with a smaller day of the month
    openDaily();
    EXPECT_TRUE(claimable());
    EXPECT_TRUE(shown("focus1"));
    click("claimButton");
    EXPECT_EQ(gd().Life(), lives + 3);
    EXPECT_EQ(gd().DateTimeDaily(), 20270101);
    EXPECT_EQ(gd().DayDaily(), 2);

    // A stamp from an older save (a day of the month) reads as long ago.
    gd().SetDateTimeDaily(31);
    openDaily();
    EXPECT_TRUE(claimable());
}

TEST_F(Daily, TheDoubledClaimGivesTwiceForAVideoButNotOnTheSkinDay) {
    struct Case {
        int day;
        int coins, lives;  // what the doubled claim adds with the default tuning
    } cases[] = {{0, 600, 0}, {1, 0, 6}, {5, 2000, 0}};
    for (const Case& c : cases) {
        gd().SetDayDaily(c.day);
        gd().SetDateTimeDaily(20261201);
        openDaily();
        ASSERT_TRUE(shown("claimX2Button")) << c.day;
        const int coins = gd().Coin(), lives = gd().Life();
        click("claimX2Button");
        endVideo(false);
        EXPECT_EQ(gd().DayDaily(), c.day) << "a video closed early claims nothing";
        click("claimX2Button");
        endVideo(true);
        EXPECT_EQ(gd().Coin(), coins + c.coins) << c.day;
        EXPECT_EQ(gd().Life(), lives + c.lives) << c.day;
        EXPECT_EQ(gd().DayDaily(), c.day + 1);
    }

    gd().SetDayDaily(6);
    gd().SetDateTimeDaily(20261201);
    openDaily();
    EXPECT_TRUE(claimable());
    EXPECT_FALSE(shown("claimX2Button"));
    click("claimButton");
    EXPECT_TRUE(gd().GetSkinUnlock(22));
    EXPECT_EQ(gd().SkinSellect(), 22);
    EXPECT_EQ(gd().DayDaily(), 7);
}

TEST_F(Daily, AfterTheSeventhClaimEveryDayShowsCollectedAndNothingMoreIsOffered) {
    gd().SetDayDaily(7);
    gd().SetDateTimeDaily(20261201);
    openDaily();
    EXPECT_FALSE(shown("button"));
    for (int i = 0; i < screens::DailyRewardPopup::kDays; ++i) {
        EXPECT_TRUE(shown("checkCollected" + std::to_string(i))) << i;
        EXPECT_FALSE(shown("focus" + std::to_string(i))) << i;
    }
    const int coins = gd().Coin();
    get<screens::DailyRewardPopup>("DailyRewardPopup").Claim(1);
    EXPECT_EQ(gd().Coin(), coins);
    EXPECT_EQ(gd().DayDaily(), 7);
}

TEST_F(Daily, AmountsComeFromTheTuningRecordAndTheCountersChangeWhenThePicturesLand) {
    sdk().valueConfrig.day1 = 1234;
    sdk().valueConfrig.day2 = 9;
    openDaily();
    EXPECT_EQ(text("valueText0"), "+1234");
    EXPECT_EQ(text("valueText1"), "+9");
    EXPECT_EQ(text("valueText6"), "Unlock");
    const std::string before = text("coinText");
    tap("Return");  // the claim button has the focus
    EXPECT_EQ(gd().Coin(), 1234);
    // 0.45 s, then 0.2 s for each of the eight pictures, then 1.3 s.
    seconds(0.45 + 8 * 0.2 + 1.2);
    EXPECT_EQ(text("coinText"), before);
    seconds(0.2);
    EXPECT_EQ(text("coinText"), "1234");
    tap("Escape");
    frames(2);
    EXPECT_FALSE(shown("DailyRewardPopup"));

    // Closed before the pictures land, the counters show the new total at once.
    gd().SetDateTimeDaily(20261201);
    openDaily();
    click("claimButton");
    tap("Escape");
    EXPECT_FALSE(shown("DailyRewardPopup"));
    EXPECT_EQ(text("lifeText"), std::to_string(gd().Life()));
}

}  // namespace
