// SPDX-License-Identifier: MIT
// Screens that are simply on show cost no heap allocations per frame.
#include "tests/screens/screens_fixture.h"
#include "tests/support/allocation_counter.h"

using screenstest::ScreensFixture;

namespace {

std::uint64_t allocationsOver(ScreensFixture& f, int frames) {
    const std::uint64_t before = testsupport::allocationCount();
    f.frames(frames);
    return testsupport::allocationCount() - before;
}

}  // namespace

TEST_F(ScreensFixture, AShownScreenAllocatesNothingPerFrame) {
    ASSERT_EQ(scene(), "Loading");
    seconds(2.3 - e->time().time());  // the bar runs; the next tip comes at 4.6 s
    EXPECT_EQ(allocationsOver(*this, 120), 0u) << "loading screen";
    open("Home");
    seconds(1.0);  // the opening animation is over
    EXPECT_EQ(allocationsOver(*this, 120), 0u) << "home";
    open("Level_2");
    click("pauseButton");
    seconds(1.0);
    EXPECT_EQ(allocationsOver(*this, 120), 0u) << "paused level";
}
