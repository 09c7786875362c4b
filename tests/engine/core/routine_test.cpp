// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"

using namespace engine;

namespace {

// Drives coroutine routines through a real engine and checks when each part of their bodies runs.
// A test starts a routine on the host component, advances the engine with run or frame, and then
// reads locals that the routine writes through references. Those locals therefore have to outlive
// the steps that resume the routine.
struct Host : Component {};

struct RoutineFixture : testing::Test {
    Engine engine;
    Host* host = nullptr;
    void SetUp() override {
        engine.time().setDeterministic(true);
        engine.scenes().setBuildList({{"A", nullptr}});
        engine.scenes().loadNow(0);
        host = &engine.scenes().active().createObject("host").addComponent<Host>();
    }
};

Routine countdown(std::vector<double>& marks, const Time& t) {
    marks.push_back(t.time());
    co_await wait(0.5);
    marks.push_back(t.time());
    co_await nextFrame();
    marks.push_back(t.time());
}

TEST_F(RoutineFixture, WaitsInGameTimeAndRunsToFirstWaitAtOnce) {
    std::vector<double> marks;
    host->startRoutine(countdown(marks, engine.time()));
    ASSERT_EQ(marks.size(), 1u);  // ran up to its first wait immediately
    engine.run(0.5);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_NEAR(marks[1], 0.5, 1e-6);
    engine.frame();
    EXPECT_EQ(marks.size(), 3u);
    EXPECT_EQ(engine.routines().count(), 0);
}

Routine realtimeWait(bool& done) {
    co_await waitRealtime(0.25);
    done = true;
}

TEST_F(RoutineFixture, RealtimeWaitsRunWhilePaused) {
    bool scaled = false, real = false;
    // The flag is a parameter, not a capture: captures live in the temporary closure, which is
    // gone when the statement ends, long before the wait is over.
    host->startRoutine([](bool& d) -> Routine {
        co_await wait(0.25);
        d = true;
    }(scaled));
    host->startRoutine(realtimeWait(real));
    // Both waits are 0.25 s and the run lasts 0.5 s, so the clock each one follows is what tells
    // them apart.
    engine.time().setTimeScale(0.0f);
    engine.run(0.5);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(real);
}

Routine child(int& step) {
    step = 1;
    co_await wait(0.1);
    step = 2;
}

Routine parent(int& step, bool& after) {
    co_await child(step);
    after = true;
}

TEST_F(RoutineFixture, AwaitingARoutineRunsItToItsEnd) {
    int step = 0;
    bool after = false;
    host->startRoutine(parent(step, after));
    EXPECT_EQ(step, 1);
    EXPECT_FALSE(after);
    engine.run(0.2);
    EXPECT_EQ(step, 2);
    EXPECT_TRUE(after);
}

TEST_F(RoutineFixture, DeactivationStopsRoutinesAndStopCanComeFromInside) {
    int ticks = 0;
    auto ticker = [](int& n) -> Routine {
        for (;;) {
            ++n;
            co_await nextFrame();
        }
    };
    host->startRoutine(ticker(ticks));
    engine.run(0.1);
    int seen = ticks;
    host->object().setActive(false);
    engine.run(0.1);
    EXPECT_EQ(ticks, seen);
    host->object().setActive(true);
    RoutineId self = 0;
    int runs = 0;
    // The id is passed by reference because it is assigned after startRoutine returns; the first
    // nextFrame delays reading it until then.
    self = host->startRoutine([](RoutineId& me, int& r, Host& h) -> Routine {
        co_await nextFrame();
        ++r;
        h.stopRoutine(me);
        // The body still runs on to this await after stopping itself, but is not resumed, so runs
        // stays at 1.
        co_await nextFrame();
        ++r;
    }(self, runs, *host));
    engine.run(0.2);
    EXPECT_EQ(runs, 1);
}

TEST_F(RoutineFixture, UntilChecksEachFrameAndAThrowingRoutineIsLogged) {
    bool flag = false, passed = false;
    host->startRoutine([](bool& f, bool& p) -> Routine {
        co_await until([&f] { return f; });
        p = true;
    }(flag, passed));
    engine.run(0.1);
    EXPECT_FALSE(passed);
    flag = true;
    engine.frame();
    EXPECT_TRUE(passed);
    Log::clearLines();
    host->startRoutine([]() -> Routine {
        co_await nextFrame();
        throw std::runtime_error("boom");
    }());
    // The exception must not leave run; it ends as one error line carrying its text.
    engine.run(0.1);
    EXPECT_EQ(Log::count(Log::Level::Error, "routine failed: boom"), 1);
}

}  // namespace
