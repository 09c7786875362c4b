// SPDX-License-Identifier: MIT
// The level map: its locks at the frontier, its pages, and the levels it starts.
#include "screens/level_select/sellect_level_popup.h"

#include "screens/level_select/sellect_level_click.h"
#include "tests/screens/screens_fixture.h"

using screenstest::ScreensFixture;

namespace {

struct LevelMap : ScreensFixture {
    void openMap() {
        open("Home");
        click("sellectLevelButton");
        frames(1);  // the buttons bind their actions on their first frame
    }
    screens::SellectLevelClick* level(int n) {
        return &get<screens::SellectLevelClick>("levelButton" + std::to_string(n));
    }
};

}  // namespace

TEST_F(LevelMap, LevelsUpToTheFrontierArePlayableAndLaterOnesLocked) {
    gd().SetCurrentLevel(7);
    openMap();
    for (int n : {1, 6}) {
        EXPECT_FALSE(level(n)->isLock) << n;
        EXPECT_TRUE(level(n)->checkComplete->activeInHierarchy()) << n;
    }
    EXPECT_FALSE(level(7)->isLock);
    EXPECT_FALSE(level(7)->checkComplete->activeSelf()) << "the frontier has its number, no mark";
    EXPECT_TRUE(level(7)->currentMark->activeSelf());
    for (int n : {8, 20}) {
        EXPECT_TRUE(level(n)->isLock) << n;
        EXPECT_TRUE(level(n)->lockObj->activeSelf()) << n;
        EXPECT_FALSE(level(n)->levelText->object().activeSelf()) << n;
    }
    // A locked level starts nothing.
    click("levelButton8");
    seconds(1.5);
    EXPECT_EQ(scene(), "Home");
}

TEST_F(LevelMap, ItOpensOnThePageOfTheFrontierAndTurnsPages) {
    const struct { int frontier, page; } cases[] = {{1, 0}, {20, 0}, {21, 1}, {45, 2}, {61, 2}};
    for (const auto& c : cases) {
        gd().SetCurrentLevel(c.frontier);
        openMap();
        auto& map = get<screens::SellectLevelPopup>("SellectLevelPopup");
        EXPECT_EQ(map.shownPage(), c.page) << c.frontier;
        const int first = c.page * 20 + 1;
        EXPECT_TRUE(shown("levelButton" + std::to_string(first))) << c.frontier;
        EXPECT_FALSE(shown("levelButton" + std::to_string(c.page == 0 ? 21 : 1))) << c.frontier;
    }
    // From the last page the arrow goes back one page and no further than the first.
    click("prevPageButton");
    click("prevPageButton");
    click("prevPageButton");
    EXPECT_TRUE(shown("levelButton1"));
    EXPECT_FALSE(get<engine::Button>("prevPageButton").interactable);
}

TEST_F(LevelMap, ChoosingAFinishedLevelReplaysItWithoutMovingTheFrontier) {
    gd().SetCurrentLevel(12);
    openMap();
    mark();
    click("levelButton3");
    EXPECT_TRUE(reloaded());
    EXPECT_EQ(scene(), "Level_3");
    EXPECT_EQ(gd().CurrentLevel(), 12);
}

TEST_F(LevelMap, MarksFollowTheFrontierWhileOpenAndAfterReopening) {
    gd().SetCurrentLevel(4);
    openMap();
    gd().SetCurrentLevel(5);
    toolkit::EventDispatcher::PostEvent(toolkit::EventID::UpdateData, nullptr);
    EXPECT_FALSE(level(5)->isLock);
    EXPECT_TRUE(level(4)->checkComplete->activeSelf());
    // A level unlocked while the map is open can be played from it.
    mark();
    click("levelButton5");
    EXPECT_TRUE(reloaded());
    EXPECT_EQ(scene(), "Level_5");

    open("Home");
    click("sellectLevelButton");
    frames(1);
    click("SellectLevelPopup/closeButton");
    EXPECT_FALSE(shown("SellectLevelPopup"));
    gd().SetCurrentLevel(9);
    click("sellectLevelButton");
    EXPECT_FALSE(level(9)->isLock);
    EXPECT_EQ(all("SellectLevelPopup").size(), 1u) << "the same instance comes back";
}
