// SPDX-License-Identifier: MIT
// The chest popup: an offer from the tuning record, each reward only for an earned video and
// once per opening, and closing shuts the chest in the level.
#include "screens/chest/chest_popup.h"

#include <set>

#include "data/progress/gamedata.h"
#include "tests/screens/screens_fixture.h"
#include "toolkit/content/toast_mgr.h"

using screenstest::ScreensFixture;

namespace {

// Opens the chest popup over a level and checks its payouts, toasts and closing event. SetUp
// registers a listener that counts CloseChestAds in closes, which lets a test see each closing. A
// reward is played by clicking its button and then ending the video with endVideo, whose argument
// says whether it was earned.
struct Chest : ScreensFixture {
    int closes = 0;
    void openChest() {
        toolkit::CanvasManager::Push("Popup/ChestPopup");
        frames(1);
    }
    void SetUp() override {
        ScreensFixture::SetUp();
        open("Level_9");
        toolkit::EventDispatcher::RegisterListener(
            toolkit::EventID::CloseChestAds,
            toolkit::EventListener([this](engine::Component*, const toolkit::EventParam&) { ++closes; }));
    }
    std::string toast() { return toolkit::ToastMgr::Instance()->toastText->text; }
};

TEST_F(Chest, EachRewardComesOnlyWithAnEarnedVideoAndOncePerOpening) {
    gd().SetCoin(100);
    gd().SetLife(1);
    openChest();
    auto& popup = get<screens::ChestPopup>("ChestPopup");
    // The offer varies between openings, so the amounts are read from the popup and the later
    // checks are built on them.
    const int coins = popup.coinClollect, lives = popup.lifeCollect;
    EXPECT_EQ(popup.coinTxt->text, std::to_string(coins));
    EXPECT_EQ(popup.lifeTxt->text, std::to_string(lives));

    click("getCoinButton");
    endVideo(false);
    EXPECT_EQ(gd().Coin(), 100);
    EXPECT_TRUE(shown("getCoinButton")) << "no video, nothing given, ask again";
    click("getCoinButton");
    endVideo(true);
    EXPECT_EQ(gd().Coin(), 100 + coins);
    EXPECT_EQ(toast(), "+" + std::to_string(coins) + " Coin");
    EXPECT_FALSE(shown("getCoinButton"));

    click("getLifeButton");
    endVideo(true);
    EXPECT_EQ(gd().Life(), 1 + lives);
    EXPECT_EQ(toast(), "+" + std::to_string(lives) + " Life");
    EXPECT_FALSE(shown("getLifeButton"));
    // The life reward must leave the coins as the first reward left them.
    EXPECT_EQ(gd().Coin(), 100 + coins);

    click("closeButton");
    frames(1);
    EXPECT_EQ(closes, 1) << "the chest shuts";
    EXPECT_FALSE(shown("ChestPopup"));
    openChest();
    EXPECT_TRUE(shown("getCoinButton")) << "a new opening, a new offer";
    EXPECT_TRUE(shown("getLifeButton"));
    tap("Escape");
    // The close button already counted one, so Back must add exactly one more.
    EXPECT_EQ(closes, 2) << "Back closes it as its close button does";
    EXPECT_FALSE(shown("ChestPopup"));
}

TEST_F(Chest, TheDefaultOfferIsOneOfTheTuningsValues) {
    // Sets drop repeats and keep only the distinct amounts seen.
    std::set<int> coins, lives;
    for (int i = 0; i < 40; ++i) {
        openChest();
        // The popup is looked up again after each opening, not kept from the round before.
        auto& popup = get<screens::ChestPopup>("ChestPopup");
        coins.insert(popup.coinClollect);
        lives.insert(popup.lifeCollect);
        click("closeButton");
        frames(1);
    }
    // Equality checks both ways: no amount outside the four appears, and each of the four came up
    // at least once in the 40 openings.
    EXPECT_EQ(coins, (std::set<int>{300, 350, 400, 450}));
    EXPECT_EQ(lives, (std::set<int>{2, 3, 4, 5}));
}

}  // namespace
