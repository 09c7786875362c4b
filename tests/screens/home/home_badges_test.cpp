// SPDX-License-Identifier: MIT
// The home screen's badges on the reward buttons: by calendar date, and gone once opened.
#include <cstring>

#include "tests/screens/screens_fixture.h"

using screenstest::ScreensFixture;

namespace {

TEST_F(ScreensFixture, TheSpinBadgeComparesCalendarDatesAndEachBadgeGoesWhenItsPopupOpens) {
    // The fixture's clock says 2026-12-24.
    const struct {
        int stamp;
        bool badge;
    } cases[] = {{20261224, false}, {20261223, true}, {20251231, true}, {24, true}};
    for (const auto& c : cases) {
        gd().SetDateTimeSpin(c.stamp);
        open("Home");
        EXPECT_EQ(shown("notiSpin"), c.badge) << c.stamp;
    }
    for (const char* pair : {"daillyRewardButton notiDailly", "spinButton notiSpin", "cardButton notiCard"}) {
        const std::string button(pair, std::strchr(pair, ' ')), badge(std::strchr(pair, ' ') + 1);
        gd().SetDateTimeDaily(0);
        gd().SetDateTimeSpin(0);
        open("Home");
        EXPECT_TRUE(shown(badge)) << badge;
        click(button);
        frames(2);
        EXPECT_FALSE(shown(badge)) << badge;
    }
    EXPECT_FALSE(shown("notiSkin"));
}

}  // namespace
