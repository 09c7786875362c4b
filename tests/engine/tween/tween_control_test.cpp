// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/engine/tween/tween_fixture.h"

using namespace engine;
using tweentest::Tint;
using tweentest::TweenFixture;

namespace {

// Checks how tweens are killed, paused, rewound and replayed, one by one or in bulk, and what
// their handles report afterwards. The fixture steps a deterministic engine in frames of 1/60 s,
// so a test starts tweens, runs a set time and then reads the transform, the callback counters and
// the handle. Linear easing keeps the expected values simple: from 0 to 10 over 1 s, x is 5 after
// 0.5 s. The tolerance is for values read midway; many end values are compared exactly.
constexpr float kPositionTol = 1e-3f;

TEST_F(TweenFixture, KillWithOrWithoutCompleting) {
    // Killed halfway, the tween either stays at 5 and reports nothing, or jumps to its end at 10
    // and reports completion once.
    struct Case {
        bool complete;
        float x;
        int calls;
    } cases[] = {{false, 5.0f, 0}, {true, 10.0f, 1}};
    for (const Case& c : cases) {
        Object& o = make();
        int calls = 0;
        TweenHandle h =
            tweens.moveAxis(o, AxisX, 10.0f, 1.0f).ease(Ease::Linear).onComplete([&] { ++calls; });
        seconds(0.5);
        h.kill(c.complete);
        EXPECT_FALSE(h.alive());
        seconds(1.0);
        EXPECT_NEAR(o.transform().position().x, c.x, kPositionTol) << c.complete;
        EXPECT_EQ(calls, c.calls);
        h.kill(true);  // a dead handle does nothing
        EXPECT_EQ(calls, c.calls);
    }
}

TEST_F(TweenFixture, KillCompletingATweenStillInItsDelayJumpsToTheEnd) {
    Object& o = make();
    // The delay outlasts the test, so the tween has not moved anything yet when it is killed.
    // Completing it must still write the end scale.
    tweens.scale(o, 0.0f, 0.3f).delay(1.0f);
    EXPECT_EQ(tweens.killAll(o, true), 1);
    EXPECT_EQ(o.transform().localScale(), glm::vec3(0.0f));
}

TEST_F(TweenFixture, ATweenWhoseTargetIsDestroyedEndsSilently) {
    Object& o = make();
    Object& tinted = make("tinted");
    Tint& tint = tinted.addComponent<Tint>();
    int calls = 0;
    // Both callbacks raise the same counter, so either one firing after the destruction would
    // show.
    TweenHandle move = tweens.move(o, {5, 0, 0}, 1.0f).onComplete([&] { ++calls; }).onLoop([&] { ++calls; });
    TweenHandle fade = tweens.fade(tint, 0.0f, 1.0f).onComplete([&] { ++calls; });
    float linkedValue = 0.0f;
    // A value tween has no object of its own. linkTo() ties its life to o, so destroying o must
    // end it too.
    TweenHandle value =
        tweens.value(0.0f, 1.0f, 1.0f, [&](float v) { linkedValue = v; }).ease(Ease::Linear).linkTo(o);
    seconds(0.5);
    o.destroy();
    tint.destroy();
    EXPECT_EQ(tweens.count(), 0);  // no longer counted, from the moment of destruction
    seconds(1.0);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(move.alive());
    EXPECT_FALSE(fade.alive());
    EXPECT_FALSE(value.alive());
    // The value stood near 0.5 when o was destroyed; staying under 0.6 shows that it did not run
    // on to 1 in the following second.
    EXPECT_LT(linkedValue, 0.6f);
    EXPECT_EQ(tweens.killAll(true), 0);
}

TEST_F(TweenFixture, UnscaledTweensRunWhileTheGameIsPaused) {
    Object& ui = make("ui");
    Object& world = make("world");
    // Scale 0 stops game time. The unscaled tween still advances with the frames and finishes its
    // 0.3 s.
    engine.time().setTimeScale(0.0f);
    TweenHandle uiTween = tweens.scale(ui, 2.0f, 0.3f).unscaled();
    TweenHandle worldTween = tweens.scale(world, 2.0f, 0.3f);
    seconds(0.5);
    EXPECT_EQ(ui.transform().localScale(), glm::vec3(2.0f));
    EXPECT_FALSE(uiTween.alive());
    EXPECT_EQ(world.transform().localScale(), glm::vec3(1.0f));
    // A tween held by the time scale still counts as playing; it was not paused, it just gets no
    // time.
    EXPECT_TRUE(worldTween.isPlaying());
    engine.time().setTimeScale(2.0f);  // twice as fast
    // At double speed 0.15 s of frames is 0.3 s of game time, the tween's full duration.
    seconds(0.15);
    EXPECT_EQ(world.transform().localScale(), glm::vec3(2.0f));
}

TEST_F(TweenFixture, PauseRestartAndRewind) {
    Object& o = make();
    TweenHandle h = tweens.moveAxis(o, AxisX, 10.0f, 1.0f).ease(Ease::Linear).delay(0.5f);
    // 0.5 s of delay and 0.5 s of movement, so x is halfway.
    seconds(1.0);
    EXPECT_NEAR(o.transform().position().x, 5.0f, kPositionTol);
    h.pause();
    seconds(1.0);
    EXPECT_NEAR(o.transform().position().x, 5.0f, kPositionTol);
    EXPECT_FALSE(h.isPlaying());
    h.play();
    seconds(0.25);
    EXPECT_NEAR(o.transform().position().x, 7.5f, kPositionTol);
    h.restart(false);  // back to the start at once, no delay again
    EXPECT_EQ(o.transform().position().x, 0.0f);
    seconds(0.5);
    EXPECT_NEAR(o.transform().position().x, 5.0f, kPositionTol);
    // Unlike restart, rewind leaves the tween paused at its start: two seconds later it has not
    // moved and is still alive.
    h.rewind();
    EXPECT_EQ(o.transform().position().x, 0.0f);
    seconds(2.0);
    EXPECT_EQ(o.transform().position().x, 0.0f);
    EXPECT_TRUE(h.alive());
    h.restart();  // with its delay
    // Exactly the delay, so x is still 0 and the full second of movement lies ahead.
    seconds(0.5);
    EXPECT_NEAR(o.transform().position().x, 0.0f, kPositionTol);
    seconds(1.0);
    EXPECT_FALSE(h.alive());
    EXPECT_EQ(o.transform().position().x, 10.0f);
}

TEST_F(TweenFixture, KeptAliveTweenCanBeReplayedAfterItsEnd) {
    Object& o = make();
    int done = 0;
    // Without keepAlive() the handle would be dead after the end and could not be restarted.
    // from() fixes the start at 1, the scale that restart puts back.
    TweenHandle h = tweens.scale(o, 0.5f, 0.2f).from(1.0f).keepAlive().onComplete([&] { ++done; });
    seconds(0.5);
    EXPECT_TRUE(h.isComplete());
    EXPECT_EQ(done, 1);
    h.restart();
    EXPECT_EQ(o.transform().localScale(), glm::vec3(1.0f));
    seconds(0.5);
    EXPECT_EQ(done, 2);
    h.kill(true);  // already reported its end
    EXPECT_EQ(done, 2);
}

TEST_F(TweenFixture, BulkControlByTargetAndById) {
    Object& a = make("a");
    Object& b = make("b");
    tweens.moveAxis(a, AxisX, 10.0f, 1.0f).ease(Ease::Linear);
    // The two groups overlap here: this tween belongs both to target a and to id 7, while a's move
    // has no id and b's move has only the id.
    tweens.scale(a, 2.0f, 1.0f).ease(Ease::Linear).id(7);
    tweens.moveAxis(b, AxisX, 10.0f, 1.0f).ease(Ease::Linear).id(7);
    EXPECT_EQ(tweens.count(a), 2);
    seconds(0.5);
    EXPECT_EQ(tweens.pauseById(7), 2);
    seconds(0.25);
    EXPECT_NEAR(b.transform().position().x, 5.0f, kPositionTol);
    // a's move has no id, so pausing id 7 left it running: 0.75 s gives 7.5, while b waits at 5.
    EXPECT_NEAR(a.transform().position().x, 7.5f, kPositionTol);
    EXPECT_EQ(tweens.playAll(b), 1);
    EXPECT_EQ(tweens.rewindAll(a), 2);  // both of a's back to their start, paused
    EXPECT_EQ(a.transform().position().x, 0.0f);
    EXPECT_EQ(a.transform().localScale(), glm::vec3(1.0f));
    EXPECT_EQ(tweens.killAll(a), 2);
    EXPECT_FALSE(tweens.isTweening(a));
    tweens.pauseAll();
    tweens.moveAxis(a, AxisY, 1.0f, 0.25f);  // made after a pause-all: runs
    seconds(0.25);
    EXPECT_EQ(a.transform().position().y, 1.0f);
    // No frame ran between playAll(b) and pauseAll(), so b has not left 5.
    EXPECT_NEAR(b.transform().position().x, 5.0f, kPositionTol);
    // a's tweens are dead, which leaves b's as the only one with id 7. Completing it works
    // although it is paused.
    EXPECT_EQ(tweens.killById(7, true), 1);
    EXPECT_EQ(b.transform().position().x, 10.0f);
}

TEST_F(TweenFixture, RestartThenKillLeavesTheStartValue) {
    // How a pulsing icon is stopped: its tweens restart (back to their start) and die there.
    Object& icon = make("icon");
    icon.transform().setLocalScale(glm::vec3(0.9f));
    tweens.scale(icon, 1.1f, 0.3f).loops(-1, LoopType::Yoyo);
    seconds(0.4);
    // Sets the scale by hand while the tween is running. The restart must write back the 0.9 the
    // tween began from, and a kill without completing leaves it there.
    icon.transform().setLocalScale(glm::vec3(1.0f));
    tweens.restartAll(icon);
    tweens.killAll(icon);
    seconds(0.2);
    EXPECT_NEAR(icon.transform().localScale().x, 0.9f, kPositionTol);
}

TEST_F(TweenFixture, HandlesOfReusedSlotsReadDeadAndThePoolStopsGrowing) {
    Object& o = make();
    TweenHandle first = tweens.move(o, {1, 0, 0}, 0.1f);
    seconds(0.2);
    EXPECT_FALSE(first.alive());
    for (int round = 0; round < 5; ++round) {
        for (int i = 0; i < 20; ++i) tweens.move(o, {1, 0, 0}, 0.05f);
        seconds(0.1);
    }
    // Each round makes 20 tweens of 0.05 s and runs 0.1 s, so they have ended before the next
    // round. Reusing their slots keeps the pool within 20, although 100 were made.
    EXPECT_LE(tweens.poolSize(), 20);
    TweenHandle again = tweens.move(o, {2, 0, 0}, 1.0f);
    EXPECT_TRUE(again.alive());
    EXPECT_FALSE(first.alive());  // same slot or not, the old handle stays dead
    // The old handle may name the slot of the new tween, so killing through it must leave that
    // tween alone.
    first.kill();
    EXPECT_TRUE(again.alive());
}

TEST_F(TweenFixture, CallbacksMayChainKillAndMakeTweens) {
    Object& o = make();
    int loops = 0;
    TweenHandle self;
    // The callback captures `self` by reference, so it sees the handle that is assigned only after
    // the tween is made.
    self = tweens.moveAxis(o, AxisX, 1.0f, 0.1f).loops(-1).onLoop([&] {
        if (++loops == 3) self.kill();  // kills itself from inside its own callback
    });
    TweenHandle second;
    tweens.moveAxis(o, AxisY, 1.0f, 0.1f).onComplete([&] {
        second = tweens.moveAxis(o, AxisY, 3.0f, 0.1f).ease(Ease::Linear);
        EXPECT_EQ(tweens.killAll(o), 2);  // the endless one and the new one; not the finishing one
        // Made after the sweep, so it survives, and `second` now refers to this tween, which
        // brings y to 3.
        second = tweens.moveAxis(o, AxisY, 3.0f, 0.1f).ease(Ease::Linear);
    });
    seconds(0.1);
    EXPECT_TRUE(second.alive());
    EXPECT_FALSE(self.alive());
    seconds(0.1);
    EXPECT_EQ(o.transform().position().y, 3.0f);
    // The endless tween ended its first 0.1 s cycle in the frame in which the other one completed
    // and killed it.
    EXPECT_EQ(loops, 1);
}

TEST_F(TweenFixture, ColourAndValueTweens) {
    Object& o = make();
    Tint& tint = o.addComponent<Tint>();
    tint.rgba = {1, 0, 0, 1};
    tweens.color(tint, {0, 0, 1, 1}, 0.5f).ease(Ease::Linear);
    seconds(0.25);
    EXPECT_NEAR(tint.rgba.r, 0.5f, kPositionTol);
    EXPECT_NEAR(tint.rgba.b, 0.5f, kPositionTol);
    // The fade writes alpha only, so it can share the last 0.25 s with the colour tween; they end
    // together on blue with alpha 0.
    tweens.fade(tint, 0.0f, 0.25f);
    seconds(0.25);
    EXPECT_EQ(tint.rgba, glm::vec4(0, 0, 1, 0));
    float volume = 1.0f;
    // The getter supplies the start value: from 1 to 0.25 over 0.5 s, halfway is 0.625.
    tweens.value([&] { return volume; }, [&](float v) { volume = v; }, 0.25f, 0.5f).ease(Ease::Linear);
    seconds(0.25);
    EXPECT_NEAR(volume, 0.625f, kPositionTol);
    seconds(0.25);
    EXPECT_EQ(volume, 0.25f);
}

TEST_F(TweenFixture, BadArgumentsAreRefusedWithAMessage) {
    // Drops earlier lines, so the count below covers only this test's warning.
    Log::clearLines();
    Object& o = make();
    int done = 0;
    // A negative duration acts as none: the first frame puts the object at its target and reports
    // completion once.
    TweenHandle h = tweens.move(o, {1, 2, 3}, -1.0f).loops(0).onComplete([&] { ++done; });
    EXPECT_EQ(
        Log::count(Log::Level::Warning, "tween loops must be -1 (endless) or at least 1; got 0, using 1"), 1);
    engine.frame();
    EXPECT_EQ(o.transform().position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(h.alive());
    // A vanishingly short endless cycle still lets the frame end.
    int loops = 0;
    // Cycles of 1e-9 s would mean over 16 million callbacks in one frame. They are held to 1 ms
    // instead, and 16 whole ones fit in 16.67 ms.
    tweens.moveAxis(o, AxisX, 1.0f, 1e-9f).loops(-1, LoopType::Yoyo).onLoop([&] { ++loops; });
    engine.frame();
    EXPECT_EQ(loops, 16);  // 1/60 s of 1 ms cycles
}

}  // namespace
