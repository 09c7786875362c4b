// SPDX-License-Identifier: MIT
// The skin and spirit shop: what each entry costs, paying, videos, choosing and closing.
#include "screens/shop/skin_popup.h"

#include "engine/ui/text.h"
#include "screens/home/home_controller.h"
#include "screens/shop/shop_colours.h"
#include "services/boot/data_manager.h"
#include "tests/screens/screens_fixture.h"

using screenstest::ScreensFixture;

namespace {

// Walks through the skin and spirit shop: an entry is looked at, the popup's buttons change to
// suit it, and paying with coins or a watched video ends in the game data, which the tests read
// back through gd(). Coins, frontier level and unlocks are mostly set before openShop, so that the
// popup opens on them. The save record is shared with the tests run earlier in the process, which
// is why SetUp replaces it. restart boots again on the same save and shows what was really stored.
struct Shop : ScreensFixture {
    // Skins of the catalogue the cases rely on: 3 costs 1000 coins, 12 is rescued at level 7,
    // 2 is a gift; spirit 2 takes three videos.
    static constexpr int kCoinSkin = 3, kPrice = 1000, kRescueSkin = 12, kGiftSkin = 2, kSpirit = 2;

    void SetUp() override {
        ScreensFixture::SetUp();
        // The save manager outlives a run in this process: start from a new record, whatever
        // an earlier test unlocked.
        gd().Data() = data::GameDataSave{};
        gd().Save();
    }
    void openShop() {
        open("Home");
        click("skinButton");
        frames(1);  // the entries bind their buttons on their first frame
    }
    screens::SkinPopup& shop() { return get<screens::SkinPopup>("SkinPopup"); }
    bool showing(const char* button) { return shown(button); }
    /// A new run of the game on the same save.
    void restart() {
        // Follows the order of the fixture's SetUp: the canvas manager is static and is cleared
        // before the scenes are built, so the new run does not start with the menus of the old
        // one.
        toolkit::CanvasManager::ResetForTests();
        bootScreens();
    }
    // The skin number is the index into the catalogue and must lie within it.
    int price(int skin) const {
        return services::DataManager::Instance()->skinsData.skinInform[static_cast<std::size_t>(skin)].coin;
    }
};

}  // namespace

// Checks the data behind the constants above. If the catalogue is retuned, this case fails and
// names the cause, where the others would only show odd buttons or prices.
TEST_F(Shop, TheCatalogueHoldsTheSkinsTheseCasesUse) {
    const auto& skins = services::DataManager::Instance()->skinsData.skinInform;
    EXPECT_EQ(skins[kCoinSkin].skintype, data::SkinType::coin);
    EXPECT_EQ(price(kCoinSkin), kPrice);
    EXPECT_EQ(skins[kRescueSkin].skintype, data::SkinType::rescue);
    EXPECT_EQ(skins[kRescueSkin].levelUnlock, 7);
    EXPECT_EQ(skins[kGiftSkin].skintype, data::SkinType::gift);
    EXPECT_EQ(services::DataManager::Instance()->spiritData.spiritInform[kSpirit].adsCount, 3);
}

TEST_F(Shop, APriceAtTheCoinsIsYellowAndBuysLeavingNothingWhileOneCoinShortIsRedAndDoesNothing) {
    // The edge of the price: 999 coins leave the text red and the purchase without effect, 1000
    // turn it yellow and pay down to exactly 0.
    gd().SetCoin(kPrice - 1);
    openShop();
    click("skinItem3");
    EXPECT_TRUE(showing("SkinPopup/buyButton"));
    EXPECT_TRUE(showing("SkinPopup/tryButton"));
    EXPECT_EQ(get<engine::Text>("coinTxt").color(), screens::ShopColours::kTooDear);
    click("SkinPopup/buyButton");
    EXPECT_EQ(gd().Coin(), kPrice - 1);
    EXPECT_FALSE(gd().GetSkinUnlock(kCoinSkin));
    EXPECT_EQ(gd().SkinSellect(), 0) << "looking at a locked skin does not wear it";

    gd().SetCoin(kPrice);
    // Setting the coins changes only the record. The open popup learns of it through this event
    // and colours the price anew.
    toolkit::EventDispatcher::PostEvent(toolkit::EventID::UpdateData, nullptr);
    EXPECT_EQ(get<engine::Text>("coinTxt").color(), screens::ShopColours::kAffordable);
    click("SkinPopup/buyButton");
    EXPECT_EQ(gd().Coin(), 0);
    EXPECT_TRUE(gd().GetSkinUnlock(kCoinSkin));
    EXPECT_EQ(gd().SkinSellect(), kCoinSkin);
    EXPECT_FALSE(showing("SkinPopup/buyButton")) << "an owned skin offers only coins for a video";
    EXPECT_TRUE(showing("SkinPopup/coinAdsButton"));
    // The test itself saves nothing after the purchase, so the coins and the skin found after the
    // restart were stored by buying.
    restart();
    EXPECT_EQ(gd().Coin(), 0);
    EXPECT_TRUE(gd().GetSkinUnlock(kCoinSkin));
}

TEST_F(Shop, TheUnlockVideoGivesTheRescueSkinOnlyWhenWatched) {
    // The skin's own unlock level, the lowest frontier at which the unlock button is offered. The
    // table in the next test has the levels on both sides, 6 without the button and 8 with it.
    gd().SetCurrentLevel(7);
    openShop();
    click("rescueButton");
    frames(1);  // the page's entries bind their buttons on their first frame
    click("skinItem12");
    EXPECT_TRUE(showing("SkinPopup/unlockButton"));
    EXPECT_TRUE(find("skinItem12/levelUnlockText")->activeSelf()) << "its level is the frontier";
    click("SkinPopup/unlockButton");
    endVideo(false);
    EXPECT_FALSE(gd().GetSkinUnlock(kRescueSkin));
    // A second try is possible because endVideo also completes the load of the next video.
    click("SkinPopup/unlockButton");
    endVideo(true);
    EXPECT_TRUE(gd().GetSkinUnlock(kRescueSkin));
    EXPECT_EQ(gd().SkinSellect(), kRescueSkin);
}

TEST_F(Shop, ButtonsFollowTheKindOfTheViewedSkin) {
    // One row per kind of skin, with the buttons expected for it. Coins for a video are offered
    // wherever neither buying nor unlocking is, so a rescue skin loses that button between level 6
    // and level 8.
    const struct {
        int skin, level;
        bool coinAds, buy, tryIt, unlock;
    } cases[] = {
        {0, 1, true, false, false, false},            // owned
        {kRescueSkin, 6, true, false, true, false},   // rescue, its level not reached
        {kRescueSkin, 8, false, false, false, true},  // rescue, level passed
        {kCoinSkin, 1, false, true, true, false},     // coin
        {kGiftSkin, 1, true, false, true, false},     // gift
    };
    for (const auto& c : cases) {
        gd().SetCurrentLevel(c.level);
        openShop();
        // Calls the popup directly, since the rescue skins sit on another page and their entries
        // could not be clicked without opening it first.
        shop().SellectSkin(c.skin);
        EXPECT_EQ(showing("SkinPopup/coinAdsButton"), c.coinAds) << c.skin << " at " << c.level;
        EXPECT_EQ(showing("SkinPopup/buyButton"), c.buy) << c.skin << " at " << c.level;
        EXPECT_EQ(showing("SkinPopup/tryButton"), c.tryIt) << c.skin << " at " << c.level;
        EXPECT_EQ(showing("SkinPopup/unlockButton"), c.unlock) << c.skin << " at " << c.level;
        EXPECT_FALSE(showing("SkinPopup/getSpiritButton"));
    }
}

TEST_F(Shop, ChoosingOwnedOnesSavesTheWornSkinAndSpiritAndTheHeroShowsWhatIsLookedAt) {
    gd().SetSkinUnlock(kCoinSkin);
    gd().SetSpiritUnlock(1);
    gd().Save();
    openShop();
    int posts = 0;
    auto count = [&posts](engine::Component*, const toolkit::EventParam&) { ++posts; };
    // Counts how often a choice is announced. The owned skin raises the count to 1, and the locked
    // one leaves it there although the hero already shows it.
    toolkit::EventDispatcher::RegisterListener(toolkit::EventID::SellectSkin, toolkit::EventListener(count));
    click("skinItem3");
    EXPECT_EQ(gd().SkinSellect(), kCoinSkin);
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(screens::HomeController::Instance()->baseSkin(), kCoinSkin);
    click("skinItem4");  // locked: looked at, not worn
    EXPECT_EQ(gd().SkinSellect(), kCoinSkin);
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(screens::HomeController::Instance()->baseSkin(), 4);

    click("spiritButton");
    frames(1);
    click("spiritItem1");
    EXPECT_EQ(gd().SpiritSellect(), 1);
    EXPECT_TRUE(screens::HomeController::Instance()->spirit[1]->activeSelf());

    // Closing brings back what is worn.
    click("SkinPopup/closeButton");
    seconds(0.5);
    EXPECT_FALSE(shown("SkinPopup"));
    EXPECT_EQ(screens::HomeController::Instance()->baseSkin(), kCoinSkin);
    restart();
    EXPECT_EQ(gd().SkinSellect(), kCoinSkin);
    EXPECT_EQ(gd().SpiritSellect(), 1);
}

TEST_F(Shop, ASpiritTakesItsCountOfWatchedVideos) {
    openShop();
    click("spiritButton");
    frames(1);
    click("spiritItem2");
    EXPECT_EQ(get<engine::Text>("valueSpiritText").text, "0 / 3");
    click("SkinPopup/getSpiritButton");
    // A video closed early adds nothing, so four videos are asked for in this test and three of
    // them count.
    endVideo(false);
    EXPECT_EQ(gd().GetSpiritCount(kSpirit), 0);
    for (int watched = 1; watched <= 3; ++watched) {
        click("SkinPopup/getSpiritButton");
        endVideo(true);
    }
    EXPECT_TRUE(gd().GetSpiritUnlock(kSpirit));
    EXPECT_EQ(gd().SpiritSellect(), kSpirit);
    EXPECT_FALSE(showing("SkinPopup/getSpiritButton"));
}

TEST_F(Shop, AWatchedVideoTowardsASpiritIsSavedAtOnce) {
    openShop();
    click("spiritButton");
    frames(1);
    click("spiritItem2");
    click("SkinPopup/getSpiritButton");
    endVideo(true);
    // Stops after one video of three, so the count itself has to be stored and not just the
    // finished unlock.
    restart();
    EXPECT_EQ(gd().GetSpiritCount(kSpirit), 1);
}

TEST_F(Shop, TheTrialVideoWearsTheSkinForTheCurrentLevel) {
    gd().SetCurrentLevel(4);
    openShop();
    click("skinItem3");
    click("SkinPopup/tryButton");
    endVideo(false);
    EXPECT_EQ(scene(), "Home");
    click("SkinPopup/tryButton");
    endVideo(true);
    // Read before waiting for the level, because the trial skin is set when the video is answered,
    // while the scene change still has to go through its fade.
    EXPECT_EQ(gd().TrySkin(), kCoinSkin);
    EXPECT_TRUE(reach("Level_4"));
}
