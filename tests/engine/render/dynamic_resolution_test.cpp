// SPDX-License-Identifier: MIT
#include "engine/render/dynamic_resolution.h"

#include <gtest/gtest.h>

using engine::DynamicResolution;

namespace {

/// Feeds `frames` frames of the work time that a scene costing `msAtFull` at full size takes at
/// the current scale (the cost follows the pixels: the scale squared).
float play(DynamicResolution& d, double msAtFull, int frames) {
    for (int i = 0; i < frames; ++i) d.addFrame(msAtFull * 1e-3 * d.scale() * d.scale());
    return d.scale();
}

TEST(DynamicResolution, StepsDownWhileFramesRunLateAndBackUpOnlyWithRoomToSpare) {
    DynamicResolution d;
    d.configure(1.0 / 60.0, 1.0f, 0.5f);
    EXPECT_FLOAT_EQ(play(d, 10.0, 200), 1.0f) << "frames within budget keep the chosen scale";
    // A 30 ms scene needs about 0.74 of the size for 16.7 ms: it settles there, not lower.
    const float settled = play(d, 30.0, 400);
    EXPECT_LE(settled, 0.75f);
    EXPECT_GE(settled, 0.6f);
    EXPECT_FLOAT_EQ(play(d, 30.0, 400), settled) << "no flicker between two sizes";
    // Never below the floor however slow.
    EXPECT_FLOAT_EQ(play(d, 200.0, 400), 0.5f);
    // Light again: back up to the chosen scale, never above it.
    EXPECT_FLOAT_EQ(play(d, 5.0, 600), 1.0f);
}

TEST(DynamicResolution, OneSlowFrameOrABadReadingMovesNothing) {
    DynamicResolution d;
    d.configure(1.0 / 60.0, 0.75f, 0.45f);
    d.addFrame(0.5);  // a scene load
    d.addFrame(-1.0);
    d.addFrame(std::nan(""));
    EXPECT_FLOAT_EQ(play(d, 10.0, 100), 0.75f);
}

}  // namespace
