// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/input_recorder.h"
#include "app/input_replay.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"

namespace {

using app::InputReplay;
using app::ReplayEvent;
using engine::Action;
using Kind = ReplayEvent::Kind;

TEST(InputReplayParse, ReadsCommentsBlankLinesAndAnyCase) {
    std::vector<ReplayEvent> ev;
    std::string error;
    ASSERT_TRUE(InputReplay::parse("# walk\n\n0 press shoot\n0.50 down Right  # hold\n  1.2 UP right\n1.30 press Jump", ev, error))
        << error;
    ASSERT_EQ(ev.size(), 4u);
    EXPECT_EQ(ev[0].time, 0.0);
    EXPECT_EQ(ev[0].action, Action::Shoot);
    EXPECT_EQ(ev[1].kind, Kind::Down);
    EXPECT_EQ(ev[1].action, Action::Right);
    EXPECT_DOUBLE_EQ(ev[2].time, 1.2);
    EXPECT_EQ(ev[2].kind, Kind::Up);
    EXPECT_EQ(ev[3].kind, Kind::Press);
    EXPECT_EQ(ev[3].action, Action::Jump);
}

TEST(InputReplayParse, ReadsBackWhatItWrites) {
    // Huge times too: a writer that cut the number short would read back another time.
    for (double t : {0.0, 1.0 / 60.0, 13.95, InputReplay::kMaxSeconds}) {
        std::vector<ReplayEvent> ev;
        std::string error;
        ASSERT_TRUE(InputReplay::parse(InputReplay::format({t, Kind::Up, Action::Confirm}), ev, error)) << error;
        ASSERT_EQ(ev.size(), 1u);
        EXPECT_NEAR(ev[0].time, t, 1e-4 * (1.0 + t));
        EXPECT_EQ(ev[0].kind, Kind::Up);
        EXPECT_EQ(ev[0].action, Action::Confirm);
    }
}

TEST(InputReplayParse, RefusesMalformedLinesNamingThem) {
    struct Case {
        std::string text;
        const char* error;
    };
    const Case cases[] = {
        {"0.5 down", "line 1: expected"},
        {"0.5 down Right extra", "line 1: expected"},
        {"# c\nsoon down Right", "line 2: not a time"},
        {"-1 down Right", "line 1: not a time"},
        {"1e999 down Right", "line 1: not a time"},
        {"1e300 down Right", "line 1: not a time in seconds (digits with an optional decimal part, at most 3600): 1e300"},
        {"0x10 down Right", "line 1: not a time"},
        {"inf down Right", "line 1: not a time"},
        {"+1 down Right", "line 1: not a time"},
        {"1. down Right", "line 1: not a time"},
        {"3600.5 down Right", "line 1: not a time"},
        {"1.30 press Jump\n# c\n0.50 down Right", "line 3: the time 0.50 comes before the time of line 1"},
        {std::string(InputReplay::kMaxFileBytes + 1, '\n'), "is 1048577 bytes, more than the 1048576 allowed"},
        {"0.5 hold Right", "line 1: not down, up or press"},
        {"0.5\tdown Fly", "line 1: no input action named Fly"},
    };
    for (const auto& c : cases) {
        std::vector<ReplayEvent> ev;
        std::string error;
        EXPECT_FALSE(InputReplay::parse(c.text, ev, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " -> " << error;
    }
}

/// Writes down what the game sees of the actions each frame.
struct Probe : engine::Component {
    struct Seen {
        bool right, jump, jumpPressed, jumpReleased;
    };
    std::vector<Seen> frames;
    void onUpdate(float) override {
        auto* in = engine().system<engine::Input>();
        frames.push_back({in->action(Action::Right), in->action(Action::Jump), in->actionPressed(Action::Jump),
                          in->actionReleased(Action::Jump)});
    }
};

/// An engine with the input, the replay and a probe in a scene.
struct Rig {
    engine::Engine engine;
    engine::Input* input = nullptr;
    InputReplay* replay = nullptr;
    Probe* probe = nullptr;
    Rig() {
        input = &engine.addSystem<engine::Input>();
        replay = &engine.addSystem<InputReplay>();
        engine.scenes().setBuildList({{"A", nullptr}});
        engine.scenes().loadNow(0);
        probe = &engine.scenes().active().createObject("probe").addComponent<Probe>();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(engine::Time::kDeterministicFrame);
    }
};
struct ReplayRun : ::testing::Test, Rig {};

TEST_F(ReplayRun, AppliesEachEventAtTheFirstFrameReachingItsTime) {
    frames(2);  // the replay starts later than the game
    probe->frames.clear();
    std::vector<ReplayEvent> ev;
    std::string error;
    // 0.05 s is frame 3 exactly; 0.06 s falls between frames 3 and 4; 0.10 s is frame 6.
    ASSERT_TRUE(InputReplay::parse("0 down Right\n0.05 press Jump\n0.06 press Jump\n0.10 up Right", ev, error));
    replay->start(ev);
    frames(9);
    ASSERT_EQ(probe->frames.size(), 9u);
    for (int f = 0; f < 9; ++f) {
        const auto& s = probe->frames[f];
        EXPECT_EQ(s.right, f < 6) << "frame " << f;
        // A press holds the action for exactly one frame; the second press (0.06) lands on frame 4.
        EXPECT_EQ(s.jump, f == 3 || f == 4) << "frame " << f;
        EXPECT_EQ(s.jumpPressed, f == 3 || f == 4) << "frame " << f;
    }
    EXPECT_FALSE(replay->running());
}

TEST_F(ReplayRun, NeverReleasesThePlayersOwnKeysAndSurvivesRebinding) {
    input->keyDown("Right");  // the player holds the real key
    replay->start({{0.0, Kind::Down, Action::Right}, {0.02, Kind::Up, Action::Right}, {0.05, Kind::Down, Action::Jump}});
    frames(2);
    input->clearBindings(Action::Jump);  // a controls setup resets the bindings meanwhile
    input->bind(Action::Jump, "Space");
    frames(3);
    EXPECT_TRUE(probe->frames.back().right);
    EXPECT_TRUE(probe->frames.back().jump);
    input->clearBindings(Action::Jump);  // and again while the replay holds Jump
    input->bind(Action::Jump, "Space");
    frames(1);
    EXPECT_TRUE(probe->frames.back().jump);
    replay->stop();
    frames(1);
    EXPECT_FALSE(probe->frames.back().jump);
    EXPECT_TRUE(probe->frames.back().jumpReleased);
    EXPECT_TRUE(replay->held().empty());
}

TEST(InputRecorder, WhatItWritesReplaysTheSameFrames) {
    std::vector<Probe::Seen> played;
    const auto path = std::filesystem::temp_directory_path() / ("sq_record_" + std::to_string(::getpid()) + ".txt");
    {
        Rig first;
        auto& engine = first.engine;
        auto* input = first.input;
        auto& rec = engine.addSystem<app::InputRecorder>(path.string());
        ASSERT_TRUE(rec.ok());
        // The player: holds Right over frames 1..4, taps Space inside frame 2 and holds it on frame 5.
        first.frames(1);
        input->keyDown("Right");
        first.frames(1);
        input->keyDown("Space"), input->keyUp("Space");
        first.frames(3);
        input->keyUp("Right"), input->keyDown("Space");
        first.frames(1);
        input->keyUp("Space");
        first.frames(1);
        played = first.probe->frames;
    }
    std::ifstream f(path);
    std::stringstream text;
    text << f.rdbuf();
    std::filesystem::remove(path);
    std::vector<ReplayEvent> ev;
    std::string error;
    ASSERT_TRUE(InputReplay::parse(text.str(), ev, error)) << error << "\n" << text.str();
    // Right down and up; the in-frame tap of Space as down and up at one time; Space down and up.
    ASSERT_EQ(ev.size(), 6u) << text.str();

    Rig second;
    second.replay->start(ev);
    second.frames(static_cast<int>(played.size()));
    ASSERT_EQ(second.probe->frames.size(), played.size());
    for (std::size_t i = 0; i < played.size(); ++i) {
        EXPECT_EQ(second.probe->frames[i].right, played[i].right) << "frame " << i;
        EXPECT_EQ(second.probe->frames[i].jumpPressed, played[i].jumpPressed) << "frame " << i;
        EXPECT_EQ(second.probe->frames[i].jumpReleased, played[i].jumpReleased) << "frame " << i;
    }
}

}  // namespace
