// SPDX-License-Identifier: MIT
#include "engine/core/frame_stats.h"

#include <gtest/gtest.h>

using engine::FrameStats;

TEST(FrameStats, RecentRateFollowsTheLastFramesAndAPeriodEndsWhenTaken) {
    FrameStats s;
    EXPECT_EQ(s.recentFps(), 0.0);
    for (int i = 0; i < 200; ++i) s.addFrame(1.0 / 30.0, 0.010);
    EXPECT_NEAR(s.recentFps(), 30.0, 1e-6);
    // A full window of faster frames replaces the old rate entirely.
    for (int i = 0; i < FrameStats::kWindow; ++i) s.addFrame(1.0 / 60.0, 0.004);
    EXPECT_NEAR(s.recentFps(), 60.0, 1e-6);
    EXPECT_NEAR(s.recentWorkMs(), 4.0, 1e-9);

    FrameStats::Period p = s.takePeriod();
    EXPECT_EQ(p.frames, 200 + FrameStats::kWindow);
    EXPECT_NEAR(p.seconds, 200 / 30.0 + 1.0, 1e-9);
    EXPECT_NEAR(p.worstWork, 0.010, 1e-12);
    EXPECT_EQ(s.period().frames, 0) << "the next period starts empty";
    s.addFrame(0.05, -1.0);  // a clock that went backwards counts as no work, not negative work
    EXPECT_EQ(s.takePeriod().workSeconds, 0.0);
    EXPECT_EQ(s.totalFrames(), 201 + FrameStats::kWindow);
}
