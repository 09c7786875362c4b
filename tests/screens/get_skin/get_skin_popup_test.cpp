// SPDX-License-Identifier: MIT
// The new-skin screen: the rescued skin is shown and given only for an earned video; either
// way the player goes home.
#include "screens/get_skin/get_skin_popup.h"

#include "data/progress/gamedata.h"
#include "gameplay/level/game_manager.h"
#include "tests/screens/screens_fixture.h"

using screenstest::ScreensFixture;

// Opens the new-skin screen for a rescued skin and checks both ways out: an earned video unlocks
// and selects the skin, while closing or Back gives nothing, and each ends at Home. The skin id is
// static state of GameManager, so it is set before the scene opens.
TEST_F(ScreensFixture, TheNewSkinScreenGivesTheRescuedSkinForAnEarnedVideo) {
    gameplay::GameManager::idSkinRescue = 12;
    open("GetNewSkin");
    EXPECT_EQ(text("nameText"), "Fox");
    EXPECT_NE(find("skin")->transform().find("Model"), nullptr) << "the rescued character stands there";
    click("getSkinButton");
    // An unearned video leaves the player on this screen, so the same button can be tried again.
    endVideo(false);
    EXPECT_EQ(scene(), "GetNewSkin");
    EXPECT_FALSE(gd().GetSkinUnlock(12));
    click("getSkinButton");
    endVideo(true);
    EXPECT_TRUE(gd().GetSkinUnlock(12));
    EXPECT_EQ(gd().SkinSellect(), 12);
    EXPECT_TRUE(reach("Home"));
}

TEST_F(ScreensFixture, ClosingTheNewSkinScreenGoesHomeWithoutTheSkin) {
    gameplay::GameManager::idSkinRescue = 12;
    for (const char* how : {"close", "Back"}) {
        SCOPED_TRACE(how);
        open("GetNewSkin");
        if (std::string(how) == "close")
            click("closeButton");
        else
            tap("Escape");
        EXPECT_TRUE(reach("Home"));
        EXPECT_FALSE(gd().GetSkinUnlock(12));
    }
}
