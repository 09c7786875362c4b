// SPDX-License-Identifier: MIT
// The level scenes of the build list: a run given a seed starts each level's random series afresh
// from it, so a level draws the same numbers however it is entered; a run without one keeps a
// single series across scenes.
#include <gtest/gtest.h>

#include <memory>

#include "app/game_app.h"
#include "engine/core/engine.h"
#include "tests/support/temp_folder.h"

namespace {

/// The first draw of Level_3's series after its first frames, entered once right after the boot
/// and once again after the home screen has drawn from the series for a while.
std::pair<double, double> drawsOnTwoEntries(bool seeded) {
    testsupport::TempFolder data;
    app::Options o;
    o.headless = true;
    o.dataDir = data.path();
    o.seed = 7;
    o.seedGiven = seeded;
    app::GameApp game(o);
    auto enter = [&](const char* scene, int frames) {
        game.engine().scenes().load(scene);
        for (int i = 0; i < frames; ++i) game.frame();
    };
    enter("Level_3", 3);
    const double first = game.engine().random().unit();
    enter("Home", 90);
    game.engine().random().unit();
    enter("Level_3", 3);
    return {first, game.engine().random().unit()};
}

TEST(SceneList, ASeededRunStartsEachLevelsSeriesAfreshAndAnUnseededOneKeepsOneSeries) {
    const auto [once, again] = drawsOnTwoEntries(true);
    EXPECT_EQ(once, again) << "the same level, the same draws";
    const auto [unseededOnce, unseededAgain] = drawsOnTwoEntries(false);
    EXPECT_NE(unseededOnce, unseededAgain) << "play without a seed varies from one visit to the next";
}

}  // namespace
