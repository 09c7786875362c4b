// SPDX-License-Identifier: MIT
// The card gifts: progress by the shared count of earned videos, taking a skin once, and the
// cards' skins and counts from the tuning record.
#include "screens/card_gift/card_gift.h"

#include "engine/ui/image.h"
#include "screens/card_gift/card_gift_popup.h"
#include "tests/screens/screens_fixture.h"

using screens::CardGift;
using screenstest::ScreensFixture;

namespace {

// Drives the card gift popup from the home screen and compares its cards with the saved progress.
// SetUp puts two cards in the tuning record before the popup opens, and openCards brings the popup
// up through its button. The cards share one count of earned videos, so taking a skin from one
// card lowers what the other shows. The small helpers read a card's text, bar and buttons by its
// index.
struct Cards : ScreensFixture {
    void SetUp() override {
        ScreensFixture::SetUp();
        // One card of skin 15 for 5 videos, one of skin 5 for 8.
        sdk().valueConfrig.idSkinsGift = {15, 5};
        sdk().valueConfrig.countSkinsGift = {5, 8};
    }
    void openCards() {
        if (scene() != "Home") open("Home");
        // A popup still open from an earlier call is closed first, so the cards are shown by a new
        // opening.
        if (shown("CardGiftPopup")) get<screens::CardGiftPopup>("CardGiftPopup").Pop();
        frames(2);
        click("cardButton");
        frames(20);
        ASSERT_TRUE(shown("CardGiftPopup"));
    }
    CardGift& card(int i) { return get<CardGift>("card" + std::to_string(i)); }
    std::string progress(int i) { return card(i).valueAdstext->text; }
    float bar(int i) { return card(i).valueImage->fillAmount; }
    bool offered(int i) { return card(i).collectButton->object().activeInHierarchy(); }
    bool watch(int i) { return card(i).getAdsButton->object().activeInHierarchy(); }
    bool owned(int i) { return card(i).checkCollect->activeInHierarchy(); }
};

TEST_F(Cards, ACardFillsWithEarnedVideosAndGivesItsSkinOnceAtItsCount) {
    gd().SetAdsGiftCount(3);
    openCards();
    EXPECT_FALSE(shown("card2")) << "only the cards the tuning record offers";
    EXPECT_EQ(progress(0), "3/5 AD");
    // 3 of 5 videos fill 0.6 of the bar.
    EXPECT_FLOAT_EQ(bar(0), 0.6f);
    EXPECT_TRUE(watch(0));
    EXPECT_FALSE(offered(0));
    // The handler is called directly although its button is hidden, so the handler itself has to
    // refuse.
    card(0).CollectClick();
    EXPECT_FALSE(gd().GetSkinUnlock(15)) << "not before its count";

    gd().SetAdsGiftCount(6);  // more videos watched elsewhere
    toolkit::EventDispatcher::PostEvent(toolkit::EventID::UpdateData, nullptr);
    EXPECT_EQ(progress(0), "6/5 AD");
    // 6 of 5 would be 1.2, but the bar stops at full while the text keeps the real count.
    EXPECT_FLOAT_EQ(bar(0), 1.0f);
    EXPECT_TRUE(offered(0));
    EXPECT_FALSE(watch(0));
    EXPECT_EQ(progress(1), "6/8 AD");

    card(0).CollectClick();
    EXPECT_TRUE(gd().GetSkinUnlock(15));
    EXPECT_EQ(gd().SkinSellect(), 15);
    // The card's price of 5 is taken from the count of 6.
    EXPECT_EQ(gd().AdsGiftCount(), 1);
    // A taken card shows its full price, not the 1 video that is left.
    EXPECT_EQ(progress(0), "5/5 AD");
    EXPECT_FLOAT_EQ(bar(0), 1.0f);
    EXPECT_TRUE(owned(0));
    EXPECT_FALSE(offered(0));
    EXPECT_EQ(progress(1), "1/8 AD") << "the other cards fall with the shared count";

    // The count would pay for the card again, so only the skin already being taken can stop a
    // second claim.
    gd().SetAdsGiftCount(5);
    card(0).CollectClick();
    EXPECT_EQ(gd().AdsGiftCount(), 5) << "a card gives its skin once";
    openCards();
    EXPECT_TRUE(owned(0));
    EXPECT_EQ(progress(0), "5/5 AD");
}

TEST_F(Cards, AWatchedVideoRaisesTheCountAndEveryCardShowsIt) {
    openCards();
    EXPECT_EQ(progress(0), "0/5 AD");
    click("getAdsButton");
    endVideo(false);
    EXPECT_EQ(gd().AdsGiftCount(), 0);
    click("getAdsButton");
    endVideo(true);
    EXPECT_EQ(gd().AdsGiftCount(), 1);
    EXPECT_EQ(progress(0), "1/5 AD");
    EXPECT_EQ(progress(1), "1/8 AD");
}

}  // namespace
