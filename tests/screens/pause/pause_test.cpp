// SPDX-License-Identifier: MIT
// The pause popup: when the game freezes and thaws, the skip and where every exit leads.
#include "engine/ui/toggle.h"
#include "tests/screens/screens_fixture.h"

using screenstest::ScreensFixture;

namespace {

// Opens the pause popup over a level scene and follows the game's time scale from there: 1 while
// the popup grows, 0 once its opening has ended, 1 again after leaving. The usual path is pauseIn,
// a wait of 0.4 seconds for the freeze, then a click on one of the popup's buttons. That order
// matters, because the buttons answer only after the popup's first frame. Frames run by the
// fixture go on in a frozen game, so a skip video can be played to its end at a time scale of 0.
struct Paused : ScreensFixture {
    void pauseIn(const std::string& level) {
        open(level);
        click("pauseButton");
        frames(1);  // the popup binds its controls on its first frame
    }
};

}  // namespace

TEST_F(Paused, TheGameFreezesWhenTheOpeningEndsAndNotBefore) {
    pauseIn("Level_3");
    seconds(0.2);
    EXPECT_EQ(timeScale(), 1.0f) << "still growing";
    seconds(0.2);
    EXPECT_EQ(timeScale(), 0.0f);
    click("closeButton");
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_FALSE(shown("PausePopup"));
}

TEST_F(Paused, ClosedDuringItsOpeningItNeverFreezesTheGame) {
    pauseIn("Level_3");
    seconds(0.1);
    click("closeButton");
    seconds(1.0);
    // A whole second is well past the end of the opening, so a freeze left pending by the early
    // close would have struck by now.
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_FALSE(shown("PausePopup"));
    // Opened again from the menu cache, it freezes as before.
    click("pauseButton");
    seconds(0.4);
    EXPECT_EQ(timeScale(), 0.0f);
}

TEST_F(Paused, SkipIsOfferedBelowTheLastLevelOnly) {
    pauseIn("Level_59");
    EXPECT_TRUE(get<engine::Button>("skipLevelButton").interactable);
    // Loading another level replaces the scene and the popup in it. With 60 levels in the build
    // list, 59 still has a successor to skip to and 60 has none.
    open("Level_60");
    click("pauseButton");
    EXPECT_FALSE(get<engine::Button>("skipLevelButton").interactable);
}

TEST_F(Paused, ASkipWithoutTheVideoLeavesTheGamePausedWithThePopupOpen) {
    pauseIn("Level_3");
    seconds(0.4);
    click("skipLevelButton");
    endVideo(false);
    EXPECT_EQ(timeScale(), 0.0f);
    EXPECT_TRUE(shown("PausePopup"));
    EXPECT_EQ(scene(), "Level_3");
}

TEST_F(Paused, AWatchedSkipGoesOnAndUnlocksOnlyFromTheFrontier) {
    // Playing the frontier level 7 moves the frontier to 8, while replaying 5 with the frontier at
    // 12 leaves it at 12. Both go on to the level after the one played, 8 and 6.
    const struct { int frontier, played, frontierAfter; } cases[] = {{7, 7, 8}, {12, 5, 12}};
    for (const auto& c : cases) {
        gd().SetCurrentLevel(c.frontier);
        const std::string played = "Level_" + std::to_string(c.played);
        pauseIn(played);
        seconds(0.4);
        click("skipLevelButton");
        endVideo(true);
        EXPECT_EQ(timeScale(), 1.0f);
        EXPECT_EQ(gd().CurrentLevel(), c.frontierAfter) << played;
        EXPECT_TRUE(reach("Level_" + std::to_string(c.played + 1))) << played;
        auto passed = events("level_passed");
        ASSERT_FALSE(passed.empty());
        EXPECT_EQ(text(passed.back(), "level"), std::to_string(c.played));
    }
}

TEST_F(Paused, RestartAndHomeThawTheGameAndLeave) {
    // The frontier is kept apart from the level played, so a restart that loaded level 20 instead
    // of 4 would show.
    gd().SetCurrentLevel(20);
    pauseIn("Level_4");
    seconds(0.4);
    // The scene is called Level_4 before and after the restart, so its name alone proves nothing.
    // The marker object vanishes only with the old copy.
    mark();
    click("resetButton");
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_TRUE(reloaded());
    EXPECT_EQ(scene(), "Level_4") << "restart replays the level being played";
    // Set by hand, as the false expected after going home would mean little if the flag had been
    // false already.
    services::LoadSceneManager::isWin = true;
    click("pauseButton");
    seconds(0.4);
    click("homeButton");
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_FALSE(services::LoadSceneManager::isWin);
    EXPECT_TRUE(reach("Home"));
}

TEST_F(Paused, TheSwitchesShowAndStoreTheSettings) {
    gd().SetSound(false);
    pauseIn("Level_2");
    EXPECT_TRUE(get<engine::Toggle>("musicToggle").isOn());
    EXPECT_FALSE(get<engine::Toggle>("soundToggle").isOn());
    click("musicToggle");
    click("soundToggle");
    click("vibrationToggle");
    EXPECT_FALSE(gd().Music());
    EXPECT_TRUE(gd().Sound());
    EXPECT_FALSE(gd().Vibrate());
}

TEST_F(Paused, ThePauseKeyOpensAndResumesAndAHeldEscapeDoesNotFlicker) {
    open("Level_3");
    // Hides the fixture's tap to add the number of frames the key stays down. The frame after the
    // release lets the next press count as a new one.
    auto tap = [&](const char* key, int held = 1) {
        input->keyDown(key);
        frames(held);
        input->keyUp(key);
        frames(1);
    };
    // Every press toggles, also once the popup is cached, and the pad's Start does the same.
    for (const char* key : {"P", "P", "PadStart", "P"}) {
        tap(key);
        EXPECT_TRUE(shown("PausePopup")) << key;
        seconds(0.4);
        EXPECT_EQ(timeScale(), 0.0f) << key;
        tap(key);
        EXPECT_FALSE(shown("PausePopup")) << key;
        EXPECT_EQ(timeScale(), 1.0f) << key;
    }
    tap("Escape", 30);  // half a second held: the back key repeats, the popup stays
    EXPECT_TRUE(shown("PausePopup"));
    seconds(0.4);
    tap("Escape");
    EXPECT_FALSE(shown("PausePopup"));
}
