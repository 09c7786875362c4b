// SPDX-License-Identifier: MIT
#include "app/input_replay.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/input_recorder.h"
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
    ASSERT_TRUE(InputReplay::parse(
        "# walk\n\n0 press shoot\n0.50 down Right  # hold\n  1.2 UP right\n1.30 press Jump", ev, error))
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
        ASSERT_TRUE(InputReplay::parse(InputReplay::format({t, Kind::Up, Action::Confirm}), ev, error))
            << error;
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
        {"1e300 down Right",
         "line 1: not a time in seconds (digits with an optional decimal part, at most 3600): 1e300"},
        {"0x10 down Right", "line 1: not a time"},
        {"inf down Right", "line 1: not a time"},
        {"+1 down Right", "line 1: not a time"},
        {"1. down Right", "line 1: not a time"},
        {"3600.5 down Right", "line 1: not a time"},
        {"1.30 press Jump\n# c\n0.50 down Right", "line 3: the time 0.50 comes before the time of line 1"},
        {std::string(InputReplay::kMaxFileBytes + 1, '\n'),
         "is 1048577 bytes, more than the 1048576 allowed"},
        {"0.5 hold Right", "line 1: not down, up or press"},
        {"0.5\tdown Fly", "line 1: no input action named Fly"},
        {"seed 3\n0 down Right", "line 1: expected SECONDS down|up|press ACTION"},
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
        frames.push_back({in->action(Action::Right), in->action(Action::Jump),
                          in->actionPressed(Action::Jump), in->actionReleased(Action::Jump)});
    }
};

/// An engine with the input and the replay, on a home scene; the level holds the hero and a probe.
struct Rig {
    engine::Engine engine;
    engine::Input* input = nullptr;
    InputReplay* replay = nullptr;
    Probe* probe = nullptr;
    Rig() {
        input = &engine.addSystem<engine::Input>();
        replay = &engine.addSystem<InputReplay>();
        engine.scenes().setBuildList(
            {{"Home", nullptr}, {"Level", [this](engine::Scene& s) {
                                     s.createObject("Hero");
                                     probe = &s.createObject("probe").addComponent<Probe>();
                                 }}});
        engine.scenes().loadNow(0);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(engine::Time::kDeterministicFrame);
    }
    /// One frame on the current scene, at whose end the level is loaded (as the runner's `load`).
    void load(int index) {
        engine.scenes().load(index);
        frames(1);
    }
    std::string start(const std::string& text) {
        std::vector<ReplayEvent> ev;
        std::string error;
        EXPECT_TRUE(InputReplay::parse(text, ev, error)) << error;
        return replay->start(ev, engine);
    }
};
struct ReplayRun : ::testing::Test, Rig {};

TEST(ReplayOnTheLevelsClock, PlaysTheSameWhenEverItIsGiven) {
    // 0.05 s is level frame 3 exactly; 0.06 s falls between frames 3 and 4; 0.10 s is frame 6.
    const std::string text = "0 down Right\n0.05 press Jump\n0.06 press Jump\n0.10 up Right";
    enum When { AtHome, AfterTheLoad, TwoFramesIn };
    for (When when : {AtHome, AfterTheLoad, TwoFramesIn}) {
        SCOPED_TRACE(when);
        Rig rig;
        rig.frames(3);
        if (when == AtHome) {
            ASSERT_EQ(rig.start(text), "");
            rig.frames(5);  // the fade: nothing is applied before the level starts
            EXPECT_TRUE(rig.replay->waiting());
            EXPECT_FALSE(rig.input->action(Action::Right));
        }
        rig.load(1);
        if (when == AfterTheLoad) {
            ASSERT_EQ(rig.start(text), "");
        }
        if (when == TwoFramesIn) {
            rig.frames(2);
            ASSERT_EQ(rig.start(text), "");
        }
        rig.frames(when == TwoFramesIn ? 7 : 9);
        ASSERT_EQ(rig.probe->frames.size(), 9u);
        // Started late, the replay applies what is due at once (Right from frame 2) and then the rest on
        // time.
        const int first = when == TwoFramesIn ? 2 : 0;
        for (int f = 0; f < 9; ++f) {
            const auto& s = rig.probe->frames[f];
            EXPECT_EQ(s.right, f >= first && f < 6) << "frame " << f;
            // A press holds the action for exactly one frame; the second press (0.06) lands on frame 4.
            EXPECT_EQ(s.jump, f == 3 || f == 4) << "frame " << f;
            EXPECT_EQ(s.jumpPressed, f == 3 || f == 4) << "frame " << f;
        }
        EXPECT_FALSE(rig.replay->running());
    }
}

TEST_F(ReplayRun, RefusesToStartWhenAnEventWouldBeMissedByMoreThanAFifthOfASecond) {
    load(1);
    frames(12);  // the next frame is at 0.20 s: an event at 0 is 0.2 s late, which is still played
    EXPECT_EQ(start("0 down Right\n1 up Right"), "");
    replay->stop();
    frames(1);  // next at 0.2167 s
    const std::string late = start("0 down Right\n1 up Right");
    EXPECT_NE(late.find("0.22 s late"), std::string::npos) << late;
    EXPECT_FALSE(replay->running());
    EXPECT_EQ(start("0.5 down Right"), "") << "an event still ahead is no lateness";
}

TEST_F(ReplayRun, LetsGoOfWhatItHoldsWhenItsLevelEnds) {
    load(1);
    ASSERT_EQ(start("0 down Right\n0 down Shoot\n5 up Shoot"), "");
    frames(3);
    EXPECT_TRUE(input->action(Action::Right));
    load(0);
    frames(1);
    EXPECT_FALSE(input->action(Action::Right));
    EXPECT_FALSE(input->action(Action::Shoot));
    EXPECT_FALSE(replay->running()) << "the rest of the replay belonged to the level that ended";
    load(1);
    frames(1);
    EXPECT_FALSE(probe->frames.back().right) << "nothing is carried into the next level";
}

TEST_F(ReplayRun, NeverReleasesThePlayersOwnKeysAndSurvivesRebinding) {
    load(1);
    input->keyDown("Right");  // the player holds the real key
    ASSERT_EQ(start("0 down Right\n0.02 up Right\n0.05 down Jump"), "");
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

TEST(InputRecorder, WritesOnTheLevelsClockWhatReplaysTheSameFrames) {
    std::vector<Probe::Seen> played;
    const auto path =
        std::filesystem::temp_directory_path() / ("sq_record_" + std::to_string(::getpid()) + ".txt");
    {
        Rig first;
        auto& engine = first.engine;
        auto* input = first.input;
        auto& rec = engine.addSystem<app::InputRecorder>(path.string());
        ASSERT_TRUE(rec.ok());
        // At home: a tap of Space (not written), then Right held through the load into the level.
        first.frames(2);
        input->keyDown("Space"), input->keyUp("Space");
        first.frames(1);
        input->keyDown("Right");
        first.load(1);
        // In the level: holds Right over frames 0..3, taps Space inside frame 1 and holds it on frame 4.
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
    EXPECT_NE(text.str().find("# Level\n"), std::string::npos) << text.str();
    std::vector<ReplayEvent> ev;
    std::string error;
    ASSERT_TRUE(InputReplay::parse(text.str(), ev, error)) << error << "\n" << text.str();
    // Right down at the start and up; the in-frame tap of Space as down and up at one time; Space down and
    // up.
    ASSERT_EQ(ev.size(), 6u) << text.str();
    EXPECT_EQ(ev[0].time, 0.0);

    // Played back from the home screen, as the play button would give it.
    Rig second;
    second.frames(7);
    ASSERT_EQ(second.start(text.str()), "");
    second.load(1);
    second.frames(static_cast<int>(played.size()));
    ASSERT_EQ(second.probe->frames.size(), played.size());
    for (std::size_t i = 0; i < played.size(); ++i) {
        EXPECT_EQ(second.probe->frames[i].right, played[i].right) << "frame " << i;
        EXPECT_EQ(second.probe->frames[i].jumpPressed, played[i].jumpPressed) << "frame " << i;
        EXPECT_EQ(second.probe->frames[i].jumpReleased, played[i].jumpReleased) << "frame " << i;
    }
}

}  // namespace
