// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <vector>

#include "engine/tween/ease.h"
#include "tests/engine/tween/tween_fixture.h"

using namespace engine;
using tweentest::TweenFixture;

namespace {

// Checks the values tweens produce: easing curves, loops, delays, single axes, local and world
// space, rotation and paths. Easing and the path class are also tested directly, without an
// engine. The other tests run tweens in the fixture's 1/60 s frames and read the transform at a
// known time, mostly with linear easing so that the expected number can be worked out by hand.
// Values read midway get a small tolerance, while many end values must match exactly, because a
// finished tween has to land on its target.
constexpr float kTol = 1e-3f;

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndRoundTripsItsName) {
    // Walks the enum by number, so it relies on the values running from 0 without gaps and on
    // InOutBounce being the last; a curve added after it needs this bound moved.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        auto e = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(easeName(e)));
        EXPECT_EQ(applyEase(e, 0.0f), 0.0f);
        EXPECT_EQ(applyEase(e, 1.0f), 1.0f);
        EXPECT_EQ(applyEase(e, 2.0f), 1.0f);  // past the end is the end
        EXPECT_EQ(easeFromName(easeName(e)), e);
    }
    // An unknown spelling gives no value instead of falling back to some curve.
    EXPECT_FALSE(easeFromName("outback").has_value());
}

TEST(Ease, CurvesHaveTheirShape) {
    // An Out curve is its In curve turned round, out(t) = 1 - in(1 - t), so at 0.5 each pair adds
    // up to 1: 0.25 and 0.75 for Quad, 0.234375 and 0.765625 for Bounce. InOutQuad at 0.25 is 2 *
    // 0.25² = 0.125, and InSine at 0.5 is 1 - cos(45°) ≈ 0.29289.
    struct Case {
        Ease ease;
        float t, expected;
    } cases[] = {
        {Ease::Linear, 0.5f, 0.5f},     {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InCubic, 0.5f, 0.125f},  {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InSine, 0.5f, 0.29289f}, {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
    };
    for (const Case& c : cases) EXPECT_NEAR(applyEase(c.ease, c.t), c.expected, 1e-4f) << easeName(c.ease);
    // Back overshoots past the end on the way out and below the start on the way in.
    float peak = 0.0f, dip = 0.0f;
    // The overshoot lies somewhere inside the curve, so it is searched for in steps of 0.01
    // instead of being read at one fixed time.
    for (float t = 0.0f; t <= 1.0f; t += 0.01f) {
        peak = std::max(peak, applyEase(Ease::OutBack, t));
        dip = std::min(dip, applyEase(Ease::InBack, t));
    }
    EXPECT_GT(peak, 1.05f);
    EXPECT_LT(dip, -0.05f);
}

TEST_F(TweenFixture, EveryEaseLandsExactlyOnTheEndValue) {
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        Object& o = make();
        o.transform().setPosition({1, 2, 3});
        tweens.move(o, {4, -5, 6}, 0.5f).ease(static_cast<Ease>(i));
        seconds(0.5);
        // Compared without tolerance: after 30 frames the tween must hold the end value itself,
        // not a sum of rounded steps.
        EXPECT_EQ(o.transform().position(), glm::vec3(4, -5, 6)) << easeName(static_cast<Ease>(i));
    }
    EXPECT_EQ(tweens.count(), 0);
}

TEST_F(TweenFixture, LoopsRestartOrGoBackAndForth) {
    // The loop callback also fires for the last cycle, so three full loops give three loop calls
    // and one completion. An odd yoyo cycle runs backwards: after 7.75 s seven cycles are done,
    // the eighth is three quarters through, and x is 10 - 7.5 = 2.5. Two yoyo loops therefore
    // finish at 0, not at 10.
    struct Case {
        int loops;
        LoopType type;
        double runFor;
        float x;  // position after runFor (linear 0 → 10 over 1 s per cycle)
        int loopCalls, completeCalls;
        bool alive;
    } cases[] = {
        {1, LoopType::Restart, 1.0, 10.0f, 1, 1, false}, {3, LoopType::Restart, 2.5, 5.0f, 2, 0, true},
        {3, LoopType::Restart, 3.0, 10.0f, 3, 1, false}, {2, LoopType::Yoyo, 1.5, 5.0f, 1, 0, true},
        {2, LoopType::Yoyo, 2.0, 0.0f, 2, 1, false},  // back where it began
        {3, LoopType::Yoyo, 3.0, 10.0f, 3, 1, false},    {-1, LoopType::Yoyo, 2.25, 2.5f, 2, 0, true},
        {-1, LoopType::Yoyo, 7.75, 2.5f, 7, 0, true},    {-1, LoopType::Restart, 4.5, 5.0f, 4, 0, true},
    };
    for (const Case& c : cases) {
        Object& o = make();
        int loopCalls = 0, completeCalls = 0;
        TweenHandle h = tweens.moveAxis(o, AxisX, 10.0f, 1.0f)
                            .ease(Ease::Linear)
                            .loops(c.loops, c.type)
                            .onLoop([&] { ++loopCalls; })
                            .onComplete([&] { ++completeCalls; });
        seconds(c.runFor);
        SCOPED_TRACE(testing::Message() << "loops " << c.loops << " yoyo " << (c.type == LoopType::Yoyo)
                                        << " after " << c.runFor << " s");
        EXPECT_NEAR(o.transform().position().x, c.x, kTol);
        EXPECT_EQ(loopCalls, c.loopCalls);
        EXPECT_EQ(completeCalls, c.completeCalls);
        EXPECT_EQ(h.alive(), c.alive);
        // Ends the endless and unfinished tweens, so they do not run on through the following
        // cases.
        tweens.killAll();
    }
}

TEST_F(TweenFixture, DelayWaitsThenStartsFromTheValueAtThatMoment) {
    Object& o = make();
    TweenHandle h = tweens.moveAxis(o, AxisX, 10.0f, 1.0f).ease(Ease::Linear).delay(0.5f);
    seconds(0.25);
    EXPECT_EQ(o.transform().position().x, 0.0f);
    o.transform().setPosition({2, 0, 0});  // moved by someone else during the delay
    seconds(0.25);
    EXPECT_NEAR(o.transform().position().x, 2.0f, kTol);
    seconds(0.5);
    // The start was read when the delay ended, after the move to 2, so halfway is 2 + (10 - 2) / 2
    // = 6. A start taken when the tween was made would give 5.
    EXPECT_NEAR(o.transform().position().x, 6.0f, kTol);
    seconds(0.5);
    EXPECT_FLOAT_EQ(o.transform().position().x, 10.0f);
    EXPECT_FALSE(h.alive());
}

TEST_F(TweenFixture, RelativeAndSingleAxisTweensShareAnObject) {
    Object& o = make();
    o.transform().setPosition({1, 1, 1});
    // Three tweens run on one position, so each may write only its own axis. X is relative and
    // goes from 1 to 1 + 2 = 3, Y goes to 5 in half the time, and Z starts from -1, which puts it
    // at 0 halfway.
    tweens.moveAxis(o, AxisX, 2.0f, 1.0f).relative().ease(Ease::Linear);
    tweens.moveAxis(o, AxisY, 5.0f, 0.5f).ease(Ease::Linear);
    tweens.moveAxis(o, AxisZ, 1.0f, 1.0f).from(-1.0f).ease(Ease::Linear);
    seconds(0.5);
    EXPECT_NEAR(o.transform().position().x, 2.0f, kTol);
    EXPECT_FLOAT_EQ(o.transform().position().y, 5.0f);
    EXPECT_NEAR(o.transform().position().z, 0.0f, kTol);
    seconds(0.5);
    EXPECT_EQ(o.transform().position(), glm::vec3(3, 5, 1));
    // A move on all axes owns all of them.
    tweens.moveBy(o, {1, -1, 2}, 0.5f);
    seconds(0.5);
    EXPECT_EQ(o.transform().position(), glm::vec3(4, 4, 3));
}

TEST_F(TweenFixture, LocalAndWorldSpacesUnderAMovedScaledParent) {
    Object& parent = make("parent");
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setLocalScale(glm::vec3(2.0f));
    Object& child = engine.scenes().active().createObject("child", &parent);
    tweens.move(child, {1, 0, 0}, 0.2f, Space::Local);
    // A world scale of 3 under a parent scaled by 2 has to be stored as a local scale of 1.5.
    tweens.scale(child, glm::vec3(3.0f), 0.2f, Space::World);
    seconds(0.2);
    EXPECT_EQ(child.transform().localPosition(), glm::vec3(1, 0, 0));
    EXPECT_NEAR(child.transform().lossyScale().x, 3.0f, kTol);
    EXPECT_NEAR(child.transform().localScale().x, 1.5f, kTol);
    tweens.move(child, {0, 0, 0}, 0.2f, Space::World);
    seconds(0.2);
    EXPECT_NEAR(glm::length(child.transform().position()), 0.0f, kTol);
    // World x is 10 + 2 * local x, so world 0 needs a local x of -5.
    EXPECT_NEAR(child.transform().localPosition().x, -5.0f, kTol);
}

TEST_F(TweenFixture, RotationTweensAnglesAsNumbersSoAFullTurnTurns) {
    Object& o = make();
    // After 360° the object looks as it did at the start, so the end alone cannot tell a full turn
    // from none. The x part of its up vector is recorded every frame to show the way it took.
    std::vector<float> up;
    tweens.rotateAxis(o, AxisZ, 360.0f, 1.0f).ease(Ease::Linear);
    for (int i = 0; i < 60; ++i) {
        engine.frame();
        up.push_back(o.transform().up().x);
    }
    // Halfway the object is upside down; at the end it is back upright.
    EXPECT_NEAR(o.transform().up().y, 1.0f, kTol);
    EXPECT_NEAR(up[29], 0.0f, 0.06f);  // frame 30 ≈ 180°: up.x ≈ 0, and on the way it went both sides
    // Up points fully to -x at 90° (frame 15) and to +x at 270° (frame 45). Reaching both needs
    // the whole turn; the shortest way between equal orientations would not move at all.
    EXPECT_LT(*std::min_element(up.begin(), up.end()), -0.99f);
    EXPECT_GT(*std::max_element(up.begin(), up.end()), 0.99f);
}

TEST_F(TweenFixture, PathPassesThroughEveryPointAndEndsOnTheLast) {
    Object& o = make();
    o.transform().setPosition({0, 0, 0});
    const std::vector<glm::vec3> points = {{2, 3, 0}, {5, -1, 1}, {8, 2, -1}, {9, 0, 0}};
    std::vector<glm::vec3> seen;
    tweens.path(o, points, 6.0f).ease(Ease::Linear);
    for (int i = 0; i < 360; ++i) {
        engine.frame();
        seen.push_back(o.transform().position());
    }
    for (const glm::vec3& p : points) {
        float best = 1e9f;
        // Frames need not fall exactly on a path point, so the nearest of the 360 recorded
        // positions has to come within 0.04 of it.
        for (const glm::vec3& s : seen) best = std::min(best, glm::distance(s, p));
        EXPECT_LT(best, 0.04f) << p.x << "," << p.y << "," << p.z;
    }
    EXPECT_EQ(seen.back(), points.back());
    // Even speed: no frame's step is far from the average one (the length table of 10 samples a
    // segment runs a little short on tight bends).
    float total = 0.0f, longest = 0.0f;
    // Starts at 1 because a step needs two positions; 360 positions give the 359 steps that the
    // average below divides by.
    for (std::size_t i = 1; i < seen.size(); ++i) {
        float d = glm::distance(seen[i], seen[i - 1]);
        total += d;
        longest = std::max(longest, d);
    }
    EXPECT_LT(longest, 1.3f * total / static_cast<float>(seen.size() - 1));
}

TEST(CatmullRomPath, HitsItsPointsExactlyAndHandlesDegenerateInput) {
    CatmullRomPath path;
    const std::vector<glm::vec3> pts = {{1, 0, 0}, {1, 1, 0}, {3, 1, 0}};
    path.build({0, 0, 0}, pts, 10, glm::vec3(0.0f));
    // The start position counts as a point, so three given points make four.
    ASSERT_EQ(path.pointCount(), 4);
    EXPECT_EQ(path.at(0.0f), glm::vec3(0, 0, 0));
    EXPECT_EQ(path.at(1.0f), glm::vec3(3, 1, 0));
    // The straight pieces are 1, 1 and 2 long, and a curve through the same points cannot be
    // shorter than their sum of 4; the small margin is for rounding.
    EXPECT_GT(path.length(), 4.0f - 1e-3f);  // at least the polyline
    // With no points the path is only its start, which at() returns for a time in the middle.
    path.build({1, 1, 1}, {}, 10, glm::vec3(0.0f));
    EXPECT_EQ(path.at(0.5f), glm::vec3(1, 1, 1));
    const std::vector<glm::vec3> same = {{1, 1, 1}};
    path.build({1, 1, 1}, same, 0, glm::vec3(0.0f));  // zero length, resolution raised to 1
    EXPECT_EQ(path.at(0.5f), glm::vec3(1, 1, 1));
}

}  // namespace
