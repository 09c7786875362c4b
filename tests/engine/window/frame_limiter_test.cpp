// SPDX-License-Identifier: MIT
#include "engine/window/frame_limiter.h"

#include <gtest/gtest.h>

using engine::FrameLimiter;
using namespace std::chrono;

namespace {

// A run loop on a made-up clock: each frame's work takes `work`, each wait ends `oversleep`
// after its deadline. Returns the frames that started within `span`.
int framesIn(FrameLimiter& limiter, FrameLimiter::Clock::duration span, int target, bool vsyncActive,
             int refresh, FrameLimiter::Clock::duration work, FrameLimiter::Clock::duration oversleep = {}) {
    FrameLimiter::Clock::time_point now{};
    const auto end = now + span;
    int frames = 0;
    while (now < end) {
        ++frames;
        now += work;
        if (auto until = limiter.deadline(now, target, vsyncActive, refresh)) now = *until + oversleep;
    }
    return frames;
}

}  // namespace

TEST(FrameLimiter, PacesOnlyWhenVsyncDoesNotHoldTheTarget) {
    struct Case {
        int target;
        bool vsyncActive;
        int refresh;
        bool paced;
    } cases[] = {
        {60, false, 60, true},   // vsync off or refused by the driver
        {60, true, 60, false},   // the display holds 60
        {60, true, 144, true},   // the display is faster than the target
        {144, true, 60, false},  // vsync caps below the target: nothing to add
        {-1, false, 60, false},  // unlimited
        {0, false, 60, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.target << " fps, vsync " << c.vsyncActive << ", " << c.refresh << " Hz");
        EXPECT_EQ(FrameLimiter::needed(c.target, c.vsyncActive, c.refresh), c.paced);
        FrameLimiter limiter;
        EXPECT_EQ(limiter.deadline(FrameLimiter::Clock::time_point{}, c.target, c.vsyncActive, c.refresh)
                      .has_value(),
                  c.paced);
    }
}

TEST(FrameLimiter, HoldsTheTargetWhenFramesAreQuickAndWaitsEndLate) {
    for (int target : {30, 60, 144}) {
        SCOPED_TRACE(target);
        FrameLimiter quick, late;
        // Work of 2 ms a frame would give 500 frames a second unpaced.
        EXPECT_NEAR(framesIn(quick, seconds(10), target, false, 60, milliseconds(2)), target * 10, 1);
        // Waits that end 1 ms late do not lower the rate: the cadence stays on its deadlines.
        EXPECT_NEAR(framesIn(late, seconds(10), target, false, 60, milliseconds(2), milliseconds(1)),
                    target * 10, 1);
    }
}

TEST(FrameLimiter, ASlowFrameCatchesUpWithinAPeriodAndAStallStartsANewCadence) {
    FrameLimiter limiter;
    using Tp = FrameLimiter::Clock::time_point;
    const auto period = duration_cast<FrameLimiter::Clock::duration>(duration<double>(1.0 / 60));
    const Tp t0{};
    auto d1 = limiter.deadline(t0, 60, false, 60);
    ASSERT_TRUE(d1);
    EXPECT_EQ(*d1, t0 + period);
    // The next frame runs 10 ms over its period: it starts at once, and the one after keeps
    // to the old cadence.
    EXPECT_FALSE(limiter.deadline(*d1 + period + milliseconds(10), 60, false, 60));
    auto d3 = limiter.deadline(*d1 + period + milliseconds(12), 60, false, 60);
    ASSERT_TRUE(d3);
    EXPECT_EQ(*d3, *d1 + 2 * period);
    // A stall of half a second: no burst of unpaced frames to make up for it, a new cadence.
    const Tp stalled = *d3 + milliseconds(500);
    EXPECT_FALSE(limiter.deadline(stalled, 60, false, 60));
    auto d5 = limiter.deadline(stalled + milliseconds(1), 60, false, 60);
    ASSERT_TRUE(d5);
    EXPECT_EQ(*d5, stalled + period);
    // A new target takes effect at once.
    auto d6 = limiter.deadline(*d5 + milliseconds(1), 30, false, 60);
    ASSERT_TRUE(d6);
    EXPECT_EQ(*d6, *d5 + milliseconds(1) +
                       duration_cast<FrameLimiter::Clock::duration>(duration<double>(1.0 / 30)));
}
