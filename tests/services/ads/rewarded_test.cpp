// SPDX-License-Identifier: MIT
// Rewarded videos through the hub and the adapter: the answers, the overlay, the counts, the
// reports, the retries, and callbacks that must not reach a closed screen.
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "services/sdk/show_inter_waifor_secon.h"
#include "tests/services/shell_fixture.h"

using namespace shelltest;
using services::RewardID;

namespace {

// Follows rewarded videos from the request to the answer, with a fake ad network that acts only
// when told to. A request raises the loading overlay, the video starts after about two seconds,
// and the test then ends it, fails it or completes a load; the network's answer arrives on the
// next frame. Answers collects what the callbacks receive and must outlive the requests made with
// it, as its callback holds a pointer to it. One video is ready at the start of each test, and
// another must be loaded before a second can be shown.
struct Answers {
    std::vector<bool> got;
    std::function<void(bool)> cb() {
        return [this](bool ok) { got.push_back(ok); };
    }
};

struct Rewarded : ShellFixture {
    void SetUp() override {
        ShellFixture::SetUp();
        bootWithVideoReady();
    }
    engine::Object& overlay() const { return *sdk().loadingObj; }
    /// Asks, waits out the overlay, and ends the video as given.
    void watch(std::function<void(bool)> cb, bool earned, RewardID where = RewardID::GetCoinInHome) {
        sdk().ShowReward(std::move(cb), where);
        // Just past the two seconds of the overlay, because the video has to be running before it
        // can be finished.
        seconds(2.1);
        ads->finishVideo(earned);
        frames(1);
    }
};

}  // namespace

TEST_F(Rewarded, AWatchedVideoAnswersTrueCountsTheGiftAndReportsItsShowAndRevenue) {
    Answers a;
    EXPECT_FALSE(overlay().activeSelf());
    sdk().ShowReward(a.cb(), RewardID::Revivel);
    EXPECT_TRUE(overlay().activeSelf());
    EXPECT_TRUE(services::SDK::IsShowingAdsReturn);
    seconds(1.9);
    EXPECT_TRUE(ads->shows.empty()) << "the overlay stays up TimeLoading seconds first";
    seconds(0.2);
    ASSERT_EQ(ads->shows, std::vector<std::string>{"Revivel"});
    // The watcher for returning players is switched off while a video is up and on again with the
    // answer.
    EXPECT_FALSE(services::ShowInterWaiforSecon::Instance()->isCanShow);
    ads->finishVideo(true);
    EXPECT_TRUE(a.got.empty()) << "the network answers in a later frame";
    frames(1);
    EXPECT_EQ(a.got, std::vector<bool>{true});
    EXPECT_FALSE(overlay().activeSelf());
    EXPECT_EQ(gd().AdsGiftCount(), 1);
    EXPECT_TRUE(services::ShowInterWaiforSecon::Instance()->isCanShow);
    // The fake drops a request from this list once it is completed, so the single entry is the
    // load of the next video still waiting.
    EXPECT_EQ(ads->loads.size(), 1u) << "the next video is loaded at once";

    auto shows = events("show_rewarded_ads");
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(text(shows[0], "has_ads"), "True");
    EXPECT_EQ(text(shows[0], "internet_available"), "True");
    EXPECT_EQ(text(shows[0], "placement"), "Revivel");
    ASSERT_EQ(attribution->revenues.size(), 1u);
    EXPECT_EQ(attribution->revenues[0].currency, "USD");
    EXPECT_EQ(attribution->revenues[0].placement, "Revivel");
    EXPECT_EQ(attribution->revenues[0].source, adapters::Attribution::kSourceLocalMediation);
}

TEST_F(Rewarded, NoVideoReadyAnswersFalseAtOnceWithoutToastOrReport) {
    Answers a;
    // Uses up the loaded video. The load that follows is never completed, so the next request
    // finds nothing ready.
    watch(a.cb(), true);  // uses the loaded video
    a.got.clear();
    sdk().ShowReward(a.cb(), RewardID::Spin);
    EXPECT_EQ(a.got, std::vector<bool>{false});
    EXPECT_FALSE(overlay().activeSelf());
    EXPECT_EQ(events("show_rewarded_ads").size(), 1u);
}

TEST_F(Rewarded, TheAdapterWithNoVideoShowsTheToastAndReportsTheMissingAdOffline) {
    Answers a;
    watch(a.cb(), true);
    net->setOverride(false);
    // Goes to the adapter directly. The hub answers false by itself when no video is ready, and
    // neither toast nor report would come about.
    max().ShowReward(a.cb(), RewardID::SkipLevel);
    frames(1);
    EXPECT_EQ(a.got, (std::vector<bool>{true, false}));
    EXPECT_EQ(e->find("toastText")->getComponent<engine::Text>()->text, "Video Ads Failed To Show");
    auto shows = events("show_rewarded_ads");
    ASSERT_EQ(shows.size(), 2u);
    EXPECT_EQ(text(shows[1], "has_ads"), "False");
    EXPECT_EQ(text(shows[1], "internet_available"), "False");
    EXPECT_EQ(text(shows[1], "placement"), "SkipLevel");
}

TEST_F(Rewarded, AVideoClosedEarlyAnswersFalseEvenAfterAnEarnedOne) {
    Answers a;
    watch(a.cb(), true);
    // Completes the load begun after the first video; otherwise the second request would be
    // refused for want of a video and not for closing early.
    ads->completeLoad(true);
    frames(1);
    watch(a.cb(), false);
    EXPECT_EQ(a.got, (std::vector<bool>{true, false}));
    EXPECT_EQ(gd().AdsGiftCount(), 1);
}

// There is one place for a waiting callback, and the later request takes it over. The single video
// then answers the second caller alone.
TEST_F(Rewarded, TheSecondOfTwoRequestsInARowIsTheOneAnswered) {
    Answers first, second;
    sdk().ShowReward(first.cb(), RewardID::GetCoinInHome);
    sdk().ShowReward(second.cb(), RewardID::GetLifeInHome);
    seconds(2.1);
    ads->finishVideo(true);
    frames(1);
    EXPECT_TRUE(first.got.empty());
    EXPECT_EQ(second.got, std::vector<bool>{true});
}

TEST_F(Rewarded, ALateFalseReachesAnOpenScreenButNeverOneThatHasBeenClosed) {
    // A screen can go away hidden or destroyed, and in both cases a late answer must not run its
    // callback.
    for (bool destroyInsteadOfHide : {false, true}) {
        int openCalls = 0, closedCalls = 0;
        engine::Object& closed = e->scenes().active().createObject("closedPopup");
        auto& closedScreen = closed.addComponent<engine::RectTransform>();
        engine::Object& open = e->scenes().active().createObject("openPopup");
        auto& openScreen = open.addComponent<engine::RectTransform>();
        frames(1);
        // A video is ready already in the first round and after the load that ends it, so this
        // helps only if none is.
        if (!ads->isRewardedReady("")) ads->completeLoad(true);
        frames(1);

        // This form of the request names the screen it belongs to, which lets a later answer be
        // held back once that screen is closed.
        sdk().ShowReward(
            closedScreen, [&](bool) { ++closedCalls; }, RewardID::GetCardGift);
        seconds(2.1);
        ads->finishVideo(true);
        frames(1);
        EXPECT_EQ(closedCalls, 1);
        if (destroyInsteadOfHide)
            closed.destroy();
        else
            closed.setActive(false);
        ads->completeLoad(false);  // the next load fails: the stored callback is answered again
        frames(1);
        EXPECT_EQ(closedCalls, 1) << "a closed screen is never called back";

        sdk().ShowReward(
            openScreen, [&](bool) { ++openCalls; }, RewardID::GetCardGift);
        EXPECT_EQ(openCalls, 1) << "no video ready: false at once";
        // The load failed just before, so its first retry comes after 2 seconds. Failing that one
        // too sends the stored callback its second false.
        seconds(2.1);  // the retry
        ads->completeLoad(false);
        frames(1);
        EXPECT_EQ(openCalls, 2) << "a late false still reaches a screen that is open";
        // After two failures the wait is 4 seconds. The load then succeeds, which leaves a video
        // and a fresh retry count for the next round.
        seconds(4.1);
        ads->completeLoad(true);
        open.destroy();
        frames(1);
    }
}

TEST_F(Rewarded, FailedLoadsRetryAfterDoublingDelaysUpTo64SecondsAndASuccessStartsOver) {
    // The delay is 2 to the power of the attempt, held at 64 from the sixth on: attempt 3 waits 8
    // seconds, attempt 9 still 64.
    for (auto [attempt, delay] :
         std::vector<std::pair<int, double>>{{1, 2}, {2, 4}, {3, 8}, {4, 16}, {5, 32}, {6, 64}, {9, 64}})
        EXPECT_EQ(services::MaxManager::RetryDelay(attempt), delay) << attempt;

    Answers a;
    watch(a.cb(), true);  // the video is used; one load is pending
    for (double expected : {2.0, 4.0, 8.0}) {
        ASSERT_EQ(ads->loads.size(), 1u);
        ads->completeLoad(false);
        // Looks 0.1 seconds before and after the expected moment. The failed request has left the
        // list, so an empty list means the retry has not been made yet.
        seconds(expected - 0.1);
        EXPECT_TRUE(ads->loads.empty()) << expected;
        seconds(0.2);
        EXPECT_EQ(ads->loads.size(), 1u) << expected;
    }
    EXPECT_EQ(max().retryAttempt, 3);
    ads->completeLoad(true);
    frames(1);
    EXPECT_EQ(max().retryAttempt, 0);
    // Uses the video that ended the row of failures. The next failed load counts as the first
    // again and waits 2 seconds, not 16.
    watch(a.cb(), true);
    ads->completeLoad(false);
    seconds(2.1);
    EXPECT_EQ(ads->loads.size(), 1u) << "back to 2 s after a success";
}

TEST_F(Rewarded, AVideoThatFailsToDisplayLoadsAgainAndTheOverlayGoesByItself) {
    Answers a;
    sdk().ShowReward(a.cb(), RewardID::Spin);
    seconds(2.1);
    ads->failDisplay();
    frames(1);
    EXPECT_TRUE(a.got.empty());
    EXPECT_EQ(ads->loads.size(), 1u);
    // About 2.6 seconds after the request, past the overlay's own limit of two and a half. No
    // answer has come to close it, so it must go by its timer.
    seconds(0.5);
    EXPECT_FALSE(overlay().activeSelf());
}

TEST_F(Rewarded, ShowLoadingWithoutACallbackShowsTheOverlayForTimeLoadingAndAHalfSecond) {
    sdk().ShowLoading();
    seconds(2.4);
    EXPECT_TRUE(overlay().activeSelf());
    seconds(0.2);
    EXPECT_FALSE(overlay().activeSelf());
}

TEST_F(Rewarded, InterstitialRequestsCompleteAtOnceWithFalse) {
    std::vector<bool> got;
    sdk().ShowInter([&](bool ok) { got.push_back(ok); }, RewardID::PlayLevel);
    // An empty callback is allowed and must not be called.
    sdk().ShowInter({}, RewardID::PlayLevel);
    EXPECT_EQ(got, std::vector<bool>{false});
    EXPECT_TRUE(events("show_interstitial_ads").empty());
}

TEST_F(Rewarded, ReturningAfterMoreThanTheSleepTimeMakesTheReturnRequestAndResetsTheClock) {
    auto* watcher = services::ShowInterWaiforSecon::Instance();
    // Set by hand so that the return request is not held back by the flag and only the time away
    // decides.
    watcher->isCanShow = true;
    input->setFocused(false);
    frames(1);
    // The time noted on leaving. Eleven seconds away moves it on by at least as much, while the
    // five seconds below leave it untouched.
    engine::DateTime left = watcher->currentTime;
    seconds(11);
    input->setFocused(true);
    frames(1);
    EXPECT_GE(watcher->currentTime.epochSeconds() - left.epochSeconds(), 11) << "the answer set the time";

    input->setFocused(false);
    frames(1);
    left = watcher->currentTime;
    seconds(5);
    input->setFocused(true);
    frames(1);
    EXPECT_EQ(watcher->currentTime.epochSeconds(), left.epochSeconds()) << "5 s away is not enough";
}
