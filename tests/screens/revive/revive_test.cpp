// SPDX-License-Identifier: MIT
// The revive popup: the countdown to replay, the video revive, and the failed-level reports.
#include "screens/revive/revive_popup.h"
#include "tests/screens/screens_fixture.h"

using screenstest::ScreensFixture;

namespace {

// Plays out the revive popup over a level: its countdown, the video that revives, and the two
// buttons that give up. dieIn pushes the popup straight onto the canvas, with no hero or death
// involved, and runs the one frame it needs before clicks count. The replay button stays locked
// until the countdown is over, so the failure reports are checked only after that wait.
struct Revive : ScreensFixture {
    void dieIn(const std::string& level) {
        open(level);
        toolkit::CanvasManager::Push("Popup/RevivePopup");
        frames(1);
    }
    bool replayReady() { return get<engine::Button>("replayButton").interactable; }
};

}  // namespace

TEST_F(Revive, ReplayComesAfterTheCountdownAndReviveWorksThroughout) {
    dieIn("Level_8");
    EXPECT_EQ(text("timeText"), "5");
    EXPECT_FALSE(replayReady());
    click("replayButton");
    frames(2);
    EXPECT_TRUE(shown("RevivePopup")) << "replay does nothing before the countdown ends";
    EXPECT_TRUE(events("level_failed").empty());

    seconds(2.0);
    EXPECT_EQ(text("timeText"), "3");
    click("reviveButton");
    endVideo(false);
    EXPECT_TRUE(shown("RevivePopup")) << "no reward: the popup stays";
    seconds(1.5);
    EXPECT_FALSE(replayReady());
    // The countdown keeps running during the refused video: 2.0 + 2.2 + 1.5 seconds and a few
    // frames make about 5.8, still locked, and 0.4 more passes six.
    seconds(0.4);
    EXPECT_TRUE(replayReady()) << "six seconds after opening";
    EXPECT_EQ(text("timeText"), "0");

    click("reviveButton");
    endVideo(true);
    EXPECT_FALSE(shown("RevivePopup"));
    EXPECT_EQ(scene(), "Level_8");
}

TEST_F(Revive, ReplayAndCloseReportAFailureAndRestartTheLevelBeingPlayed) {
    for (const char* button : {"replayButton", "closeButton"}) {
        gd().SetCurrentLevel(15);
        dieIn("Level_6");
        seconds(6.1);
        // The event log keeps the reports of the earlier round, so only the growth by one is
        // compared.
        const std::size_t before = events("level_failed").size();
        mark();
        click(button);
        auto failed = events("level_failed");
        ASSERT_EQ(failed.size(), before + 1) << button;
        EXPECT_EQ(text(failed.back(), "level"), "6");
        EXPECT_FALSE(shown("RevivePopup"));
        EXPECT_TRUE(reloaded()) << button;
        EXPECT_EQ(scene(), "Level_6") << button;
    }
}
