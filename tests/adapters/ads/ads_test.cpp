// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "adapters/ads/ad_video_overlay.h"
#include "adapters/ads/fake_ad_network.h"
#include "adapters/ads/local_ad_network.h"
#include "adapters/net/backoff.h"
#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event_system.h"

using namespace engine;
using namespace adapters;

namespace {

// Drives the local and the fake ad network through loads, shows and failures and checks which
// rewarded callbacks they raise and in what order. Most tests run on AdsFixture, whose make builds
// a deterministic engine with a seeded random source and callbacks that write short words into the
// journal. A test then advances the engine by some seconds and compares the journal with the exact
// list it expects. The retry test swaps in callbacks that drive a Retrier, and the last test steps
// FakeAdNetwork frame by frame.
const std::string kUnit = "0123456789abcdef";

struct AdsFixture : testing::Test {
    std::unique_ptr<Engine> engine;
    LocalAdNetwork* net = nullptr;
    UiEventSystem* ui = nullptr;
    std::vector<std::string> journal;

    // The three numbers are the fill rate, the load latency in seconds and the video length in
    // seconds; the waits in the tests below are chosen around 2.0 and 3.0.
    void SetUp() override { make(LocalAdNetwork::Config{0.5, 2.0, 3.0}, 7); }
    // Can be called again inside a test to start over with another configuration or seed. It has
    // to return void, since ASSERT_TRUE leaves the function with a plain return.
    void make(LocalAdNetwork::Config cfg, std::uint64_t seed) {
        // The network belongs to the engine, so the pointer is cleared before the engine goes.
        net = nullptr;
        engine.reset();  // one engine at a time
        engine = std::make_unique<Engine>();
        engine->time().setDeterministic(true);
        engine->random().setSeed(seed);
        engine->scenes().setBuildList({{"A", nullptr}});
        engine->scenes().loadNow(0);
        Canvas::setScreenSize({1920, 1080});
        ui = &engine->addSystem<UiEventSystem>();
        net = &engine->addSystem<LocalAdNetwork>(*engine, cfg);
        RewardedCallbacks cb;
        cb.loaded = [this](const std::string& u, const AdInfo&) { journal.push_back("loaded " + u); };
        cb.loadFailed = [this](const std::string&, const AdError& e) {
            journal.push_back("loadFailed " + std::to_string(e.code));
        };
        cb.displayed = [this](const AdInfo& i) { journal.push_back("displayed " + i.placement); };
        cb.revenuePaid = [this](const AdInfo& i) {
            EXPECT_EQ(i.networkName, LocalAdNetwork::kNetworkName);
            // The bounds are checked here, inside the callback, so every test that shows a video
            // through these callbacks covers them.
            EXPECT_GE(i.revenue, net->config().revenueMin);
            EXPECT_LE(i.revenue, net->config().revenueMax);
            journal.push_back("revenue " + i.placement);
        };
        cb.rewardReceived = [this](const AdInfo&, const AdReward&) { journal.push_back("reward"); };
        cb.hidden = [this](const AdInfo&) { journal.push_back("hidden"); };
        cb.displayFailed = [this](const AdError& e, const AdInfo&) {
            journal.push_back("displayFailed " + std::to_string(e.code));
        };
        net->setRewardedCallbacks(cb);
        bool ready = false;
        net->initialize("k", [&] { ready = true; });
        // The ready callback is expected within one frame of initialize.
        engine->frame();
        ASSERT_TRUE(ready);
        journal.clear();
    }
    void loadReady() {
        net->loadRewarded(kUnit);
        // Slightly more than the 2.0 s latency, so that the frame that completes the load is
        // included.
        engine->run(2.05);
        ASSERT_TRUE(net->isRewardedReady(kUnit));
        // Drops the "loaded" entry, so callers compare just what follows the load.
        journal.clear();
    }
};

TEST_F(AdsFixture, AFilledVideoPlaysInRealTimeToItsEndThenRewardsAndHides) {
    net->setMode(AdNetwork::Mode::Fill);
    net->loadRewarded(kUnit);
    engine->run(1.9);
    EXPECT_FALSE(net->isRewardedReady(kUnit)) << "a load takes its latency";
    // Brings the total to 2.05 s, just past the latency of 2.0 s.
    engine->run(0.15);
    EXPECT_EQ(journal, std::vector<std::string>{"loaded " + kUnit});
    journal.clear();

    engine->time().setTimeScale(0.0f);  // the game is paused behind the video
    net->showRewarded(kUnit, "Revivel");
    EXPECT_FALSE(net->isRewardedReady(kUnit)) << "a video is shown once";
    ASSERT_NE(engine->find(AdVideoOverlay::kCloseButtonName), nullptr);
    EXPECT_EQ(net->overlay()->countdownText(), "3");
    // One frame is enough for both the display and the revenue callback; the revenue does not wait
    // for the video's end.
    engine->frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"displayed Revivel", "revenue Revivel"}));
    engine->run(1.0);
    EXPECT_EQ(net->overlay()->countdownText(), "2");
    // Together with the second above this makes 3.1 s, past the 3 s video although the game's time
    // scale is 0. The reward must come before hidden.
    engine->run(2.1);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"displayed Revivel", "revenue Revivel", "reward", "hidden"}));
    EXPECT_EQ(engine->find(AdVideoOverlay::kObjectName), nullptr);
    EXPECT_FALSE(net->showing());
}

TEST_F(AdsFixture, TheCloseButtonEndsTheVideoEarlyWithoutAReward) {
    net->setMode(AdNetwork::Mode::Fill);
    loadReady();
    net->showRewarded(kUnit, "Spin");
    engine->run(1.0);
    Object* close = engine->find(AdVideoOverlay::kCloseButtonName);
    ASSERT_NE(close, nullptr);
    ASSERT_EQ(ui->press(*close), "") << "the close button is on top and reachable";
    engine->run(0.1);
    EXPECT_EQ(journal, (std::vector<std::string>{"displayed Spin", "revenue Spin", "hidden"}));
    // Runs well past the 3 s at which the video would have ended, so a timer left running after
    // the close would show up as a late reward.
    engine->run(5);
    EXPECT_EQ(journal.size(), 3u) << "nothing more after an early close";
}

TEST_F(AdsFixture, CloseEarlyModeHasEveryVideoClosedBeforeItsEnd) {
    net->setMode(AdNetwork::Mode::CloseEarly);
    // The second round shows that the mode lasts beyond one video and that an early close leaves
    // the network able to load again.
    for (int i = 0; i < 2; ++i) {
        loadReady();
        net->showRewarded(kUnit, "SkipLevel");
        // Longer than the full 3 s, so the missing reward comes from the early close and not from
        // stopping too soon.
        engine->run(3.5);
        EXPECT_EQ(journal, (std::vector<std::string>{"displayed SkipLevel", "revenue SkipLevel", "hidden"}));
    }
}

TEST_F(AdsFixture, NoFillFailsLoadsWithItsCodeAndDropsAReadyVideo) {
    net->setMode(AdNetwork::Mode::Fill);
    loadReady();
    // Changing the mode takes the ready video away at once, before any frame runs.
    net->setMode(AdNetwork::Mode::NoFill);
    EXPECT_FALSE(net->isRewardedReady(kUnit));
    net->showRewarded(kUnit, "Spin");
    // Lets the refused show report NotReady before the load is asked for, which fixes the order of
    // the two journal entries.
    engine->frame();
    net->loadRewarded(kUnit);
    // A failed load also takes the 2 s latency before it answers.
    engine->run(2.1);
    EXPECT_EQ(journal, (std::vector<std::string>{"displayFailed " + std::to_string(AdError::NotReady),
                                                 "loadFailed " + std::to_string(AdError::NoFill)}));
    EXPECT_EQ(engine->find(AdVideoOverlay::kObjectName), nullptr);
}

TEST_F(AdsFixture, TwoRequestsInARowShowOneVideoAndRefuseTheSecond) {
    net->setMode(AdNetwork::Mode::Fill);
    net->loadRewarded(kUnit);
    net->loadRewarded(kUnit);  // a second load while one runs changes nothing
    engine->run(2.1);
    net->loadRewarded(kUnit);  // nor one while a video is ready
    engine->run(2.1);
    EXPECT_EQ(journal, std::vector<std::string>{"loaded " + kUnit});
    journal.clear();
    net->showRewarded(kUnit, "GetCoinInHome");
    // Asked for in the same frame as the first show. The refusal is reported while the first video
    // runs, so it stands between that video's revenue and its reward, and the first video still
    // ends normally.
    net->showRewarded(kUnit, "GetLifeInHome");
    engine->run(3.1);
    EXPECT_EQ(journal, (std::vector<std::string>{"displayed GetCoinInHome", "revenue GetCoinInHome",
                                                 "displayFailed " + std::to_string(AdError::AlreadyShowing),
                                                 "reward", "hidden"}));
}

// Writes 40 loads as a string of 1 for filled and 0 for not, so that whole runs can be compared
// between seeds.
TEST_F(AdsFixture, FillFollowsTheFillRateAndIsRepeatableUnderTheSeed) {
    auto series = [&](std::uint64_t seed) {
        // With no latency a load is decided in a single frame. The rebuilt engine starts from the
        // given seed, which makes two runs comparable.
        make(LocalAdNetwork::Config{0.5, 0.0, 3.0}, seed);
        std::string s;
        for (int i = 0; i < 40; ++i) {
            journal.clear();
            net->loadRewarded(kUnit);
            engine->frame();
            bool filled = net->isRewardedReady(kUnit);
            s += filled ? '1' : '0';
            // A ready video would make the next load change nothing and the string would read 1
            // from there on. NoFill drops it, and Settings returns to the configured fill rate.
            if (filled)
                net->setMode(AdNetwork::Mode::NoFill), net->setMode(AdNetwork::Mode::Settings);  // drop it
        }
        return s;
    };
    std::string a = series(11), b = series(11), c = series(12);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    auto ones = std::count(a.begin(), a.end(), '1');
    // A rate of 0.5 gives about 20 fills in 40 loads; 9 to 31 are accepted, a wide margin around
    // that.
    EXPECT_GT(ones, 8);
    EXPECT_LT(ones, 32);
}

TEST(LocalAdNetwork, RefusesWorkBeforeItIsInitialisedAndNeverStartsWithoutAKey) {
    Engine e;
    e.scenes().setBuildList({{"A", nullptr}});
    e.scenes().loadNow(0);
    auto& net = e.addSystem<LocalAdNetwork>(e, LocalAdNetwork::Config{});
    std::vector<int> codes;
    RewardedCallbacks cb;
    cb.loadFailed = [&](const std::string&, const AdError& err) { codes.push_back(err.code); };
    net.setRewardedCallbacks(cb);
    bool started = false;
    net.initialize("", [&] { started = true; });
    net.loadRewarded(kUnit);
    // Gives a late start or a second answer time to appear; the single code expected below means
    // the load is refused once and not kept for later.
    e.run(5);
    EXPECT_FALSE(started);
    EXPECT_FALSE(net.initialized());
    EXPECT_EQ(codes, std::vector<int>{AdError::NotInitialized});
}

// The ad adapter's retry: each failed load asks again after 2, 4, 8 … 64 s; a fill resets it.
struct Retrier : Component {
    LocalAdNetwork* net = nullptr;
    Backoff backoff{2.0, 64.0};
    std::vector<double> loadTimes;
    void load() {
        // Noted before the request, so the gaps between entries run from one attempt to the next.
        // Unscaled time keeps them independent of the game's time scale.
        loadTimes.push_back(engine().time().unscaledTime());
        net->loadRewarded(kUnit);
    }
};

TEST_F(AdsFixture, FailedLoadsAreRetriedAfterTheBackoffSeries) {
    // Zero latency leaves the back-off as the main part of each gap.
    make(LocalAdNetwork::Config{0.5, 0.0, 3.0}, 3);
    auto& r = engine->scenes().active().createObject("adapter").addComponent<Retrier>();
    r.net = net;
    RewardedCallbacks cb;
    // These callbacks replace the fixture's, so the journal stays unused here. A failure schedules
    // the next load, whose failure schedules another, until a load fills.
    cb.loadFailed = [&r](const std::string&, const AdError&) {
        r.invoke(
            r.backoff.fail(), [&r] { r.load(); }, true);
    };
    cb.loaded = [&r](const std::string&, const AdInfo&) { r.backoff.succeed(); };
    net->setRewardedCallbacks(cb);
    net->setMode(AdNetwork::Mode::NoFill);
    r.load();
    // The waits add up to 190 s, with 1 s spare for frame rounding. Loads fall at about 0, 2, 6,
    // 14, 30, 62, 126 and 190 s: eight loads, seven gaps. The second 64 shows that the wait stops
    // growing at the limit.
    engine->run(2 + 4 + 8 + 16 + 32 + 64 + 64 + 1);
    std::vector<double> gaps;
    for (std::size_t i = 1; i < r.loadTimes.size(); ++i) gaps.push_back(r.loadTimes[i] - r.loadTimes[i - 1]);
    const std::vector<double> expected{2, 4, 8, 16, 32, 64, 64};
    ASSERT_EQ(gaps.size(), expected.size());
    for (std::size_t i = 0; i < gaps.size(); ++i)
        EXPECT_NEAR(gaps[i], expected[i], 0.05) << "retry " << i + 1;

    net->setMode(AdNetwork::Mode::Fill);
    // The retry set at about 190 s is due 64 s later, at 254 s; the clock stands at 191 s, so 65 s
    // reach it.
    engine->run(65);  // the pending retry fills
    ASSERT_TRUE(net->isRewardedReady(kUnit));
    // Also drops the ready video, which would otherwise turn the load below into a no-op.
    net->setMode(AdNetwork::Mode::NoFill);
    r.loadTimes.clear();
    r.load();
    // Covers the 2 s retry but not the one 4 s after it, hence exactly two loads.
    engine->run(2.1);
    ASSERT_EQ(r.loadTimes.size(), 2u);
    EXPECT_NEAR(r.loadTimes[1] - r.loadTimes[0], 2.0, 0.05) << "a fill brings the next failure back to 2 s";
}

TEST(FakeAdNetwork, RaisesTheEventsTheTestAsksForInTheNextFrame) {
    Engine engine;
    engine.time().setDeterministic(true);
    engine.scenes().setBuildList({{"A", nullptr}});
    engine.scenes().loadNow(0);
    auto& fake = engine.addSystem<FakeAdNetwork>();
    std::vector<std::string> j;
    RewardedCallbacks cb;
    cb.loaded = [&](const std::string&, const AdInfo&) { j.push_back("loaded"); };
    cb.displayed = [&](const AdInfo&) { j.push_back("displayed"); };
    cb.rewardReceived = [&](const AdInfo&, const AdReward&) { j.push_back("reward"); };
    cb.hidden = [&](const AdInfo&) { j.push_back("hidden"); };
    cb.displayFailed = [&](const AdError&, const AdInfo&) { j.push_back("displayFailed"); };
    fake.setRewardedCallbacks(cb);
    bool started = false;
    fake.initialize("key", [&] { started = true; });
    EXPECT_FALSE(fake.initialized());
    engine.frame();
    EXPECT_TRUE(started && fake.initialized());

    // Each answer waits for the next frame, as the real network's do.
    const auto step = [&](auto&& call) {
        // Clears the list, makes the call, notes whether anything was answered inside it, then
        // runs one frame and returns a copy of what arrived. The note has to be taken before the
        // frame, which fills the list.
        j.clear();
        call();
        const bool none = j.empty();
        engine.frame();
        EXPECT_TRUE(none) << "answered inside the call: " << (j.empty() ? "" : j.front());
        return j;
    };
    fake.loadRewarded(kUnit);
    // The fake leaves a load open until completeLoad decides it, so the test picks the outcome.
    EXPECT_EQ(step([&] { fake.completeLoad(true); }), std::vector<std::string>{"loaded"});
    EXPECT_TRUE(fake.isRewardedReady(kUnit));
    EXPECT_EQ(step([&] { fake.showRewarded(kUnit, "Spin"); }), std::vector<std::string>{"displayed"});
    EXPECT_TRUE(fake.showing());
    EXPECT_EQ(step([&] { fake.finishVideo(true); }), (std::vector<std::string>{"reward", "hidden"}));
    // The one loaded video has been used up, so a second show without a new load fails.
    EXPECT_EQ(step([&] { fake.showRewarded(kUnit, "Spin"); }), std::vector<std::string>{"displayFailed"});
}

}  // namespace
