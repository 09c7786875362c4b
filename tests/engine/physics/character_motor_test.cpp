// SPDX-License-Identifier: MIT
#include "engine/character/character_motor.h"

#include <algorithm>
#include <cmath>

#include "engine/character/moving_platform.h"
#include "engine/physics/polygon_collider.h"
#include "gameplay/layers/layers.h"
#include "tests/engine/physics/physics_fixture.h"

using namespace engine;
using gameplay::Layers;
using physics_test::PhysicsFixture;

namespace {

// Exercises the character motor on simple terrain, one engine frame at a time: jumping, falling,
// knocks, slopes, steps, platforms and turning. The fixture lays a floor whose top is at height 0,
// and spawn puts a hero into the scene and remembers him, so the helpers and the tests act on the
// hero spawned last. Tests that loop over cases destroy that hero and run a frame before spawning
// the next. Times are mostly frame counts at 60 per second, and heights are those of the feet.
struct MotorFixture : PhysicsFixture {
    CharacterMotor* motor = nullptr;
    Object* hero = nullptr;

    void SetUp() override {
        PhysicsFixture::SetUp();
        block("Ground", {0, -0.5f, 0}, {60, 1}, Layers::Ground);
    }
    CharacterMotor& spawn(const glm::vec3& at, int maxJumps = 2) {
        // Replaces the remembered hero and motor without destroying the earlier ones, which a
        // looping test has to do itself before it calls this again.
        hero = &make("Hero", at, Layers::Player);
        hero->setTag("Player");
        CharacterMotor::Settings s;
        s.maxJumpCount = maxJumps;
        motor = &hero->addComponent<CharacterMotor>(s);
        return *motor;
    }
    glm::vec3 pos() const { return hero->transform().position(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame();
    }
    /// Runs frames until `done` or `seconds` pass; returns whether `done` happened.
    template <class F>
    bool runUntil(double seconds, F done) {
        // Sixty frames make a second, so 3.0 allows 180 frames. The condition is tested before
        // each frame and once more after the last.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            engine.frame();
        }
        return done();
    }
    /// Highest feet height reached before landing again.
    float peakOfJump(int holdFrames) {
        motor->jump();
        float peak = pos().y;
        for (int i = 0; i < 240; ++i) {
            // The release comes before frame number holdFrames runs, so 1 means that one frame was
            // simulated with the jump held.
            if (i == holdFrames) motor->stopJump();
            engine.frame();
            peak = std::max(peak, pos().y);
            // Landing is not accepted until the jump has been released. A hold longer than the
            // flight therefore still reaches stopJump, and the next jump starts from a released
            // one.
            if (i > holdFrames && motor->isGrounded()) break;
        }
        return peak;
    }
};

TEST_F(MotorFixture, LandsFromAHeightAndStandsStill) {
    for (float height : {0.0f, 2.0f, 8.0f}) {
        auto& m = spawn({0, height, 0});
        // Two frames in the air are enough for the motor to report a fall; a start at height 0 has
        // none to report.
        frames(2);
        if (height > 0) {
            EXPECT_TRUE(m.isFalling()) << height;
        }
        ASSERT_TRUE(runUntil(3.0, [&] { return m.isGrounded(); })) << height;
        frames(30);
        EXPECT_NEAR(pos().y, 0.0f, 0.01f) << height;
        EXPECT_FALSE(m.isFalling());
        EXPECT_EQ(m.jumpCount(), 0);
        EXPECT_NEAR(glm::length(m.velocity()), 0.0f, 1e-3f);
        hero->destroy();
        engine.frame();
    }
}

struct JumpCase {
    int maxJumps;
    int presses;
    std::vector<int> countsAfterEachPress;
};

class JumpCounts : public MotorFixture, public testing::WithParamInterface<JumpCase> {};

TEST_P(JumpCounts, CountUpToTheMaximum) {
    auto& m = spawn({0, 0, 0}, GetParam().maxJumps);
    frames(10);
    ASSERT_TRUE(m.isGrounded());
    std::vector<int> counts;
    for (int i = 0; i < GetParam().presses; ++i) {
        m.jump();
        // Read before a frame runs, because the count changes inside jump itself.
        counts.push_back(m.jumpCount());
        // Each press takes 12 frames, 0.2 s, so the next one comes while he is still in the air
        // and must draw on the air jumps.
        frames(8);
        m.stopJump();
        frames(4);
    }
    EXPECT_EQ(counts, GetParam().countsAfterEachPress);
    ASSERT_TRUE(runUntil(3.0, [&] { return m.isGrounded(); }));
    frames(1);
    EXPECT_EQ(m.jumpCount(), 0) << "landing resets the count";
}

// In the third row two jumps are allowed and three presses made: the counts go 1, 2 and stay at 2.
INSTANTIATE_TEST_SUITE_P(Table, JumpCounts,
                         testing::Values(JumpCase{1, 2, {1, 1}}, JumpCase{2, 2, {1, 2}},
                                         JumpCase{2, 3, {1, 2, 2}}, JumpCase{3, 3, {1, 2, 3}}));

TEST_F(MotorFixture, JumpHeightGrowsWithHoldTimeFromAHopOverOneUnit) {
    spawn({0, 0, 0});
    frames(10);
    const float tap = peakOfJump(1);
    frames(10);
    const float short_ = peakOfJump(4);
    frames(10);
    const float medium = peakOfJump(10);
    frames(10);
    const float held = peakOfJump(40);
    frames(10);
    const float heldLonger = peakOfJump(90);
    EXPECT_GT(tap, 1.2f) << "the shortest jump still clears one unit";
    // Four frames of holding give the same height as one: the rise below a minimum hold time is
    // fixed.
    EXPECT_NEAR(short_, tap, 0.05f);
    EXPECT_GT(medium, tap + 0.2f);
    EXPECT_NEAR(held, 2.45f, 0.1f) << "the long jump";
    EXPECT_NEAR(heldLonger, held, 0.05f) << "holding past the jump hold time adds nothing";
}

TEST_F(MotorFixture, ATapOfTheJumpHopsOntoAOneUnitStep) {
    block("Step", {7, 0.5f, 0}, {10, 1}, Layers::Ground);  // its face at x = 2
    for (int held : {1, 2, 4}) {                           // 17, 33 and 67 ms
        // One jump allowed, so no second jump can help him up.
        auto& m = spawn({0, 0, 0}, 1);
        frames(5);
        m.setMovementInput({1, 0});
        ASSERT_TRUE(runUntil(1.0, [&] { return pos().x > 1.4f; }));
        m.jump();
        frames(held);
        m.stopJump();
        frames(60);
        EXPECT_TRUE(m.isGrounded()) << held;
        EXPECT_NEAR(pos().y, 1.0f, 0.02f) << held << " frames: on the step";
        EXPECT_GT(pos().x, 2.5f) << held;
        hero->destroy();
        engine.frame();
    }
}

TEST_F(MotorFixture, JumpPressedJustBeforeLandingHappensOnLanding) {
    struct Case {
        float pressAboveGround;
        bool jumpsAgain;
    } cases[] = {{0.35f, true}, {2.0f, false}};
    for (const auto& c : cases) {
        auto& m = spawn({0, 0, 0}, 1);
        frames(5);
        m.jump();
        frames(30);  // held: a high jump
        m.stopJump();
        // The condition asks for a downward speed, so both heights are met on the way down. At
        // 0.35 the ground is near enough for the press to be remembered until landing; at 2.0 the
        // press has lapsed by then.
        ASSERT_TRUE(runUntil(2.0, [&] { return m.velocity().y < 0 && pos().y < c.pressAboveGround; }));
        m.jump();  // no jump left: buffered
        EXPECT_EQ(m.jumpCount(), 1);
        frames(1);
        m.stopJump();
        // A buffered jump can take off in the very frame of landing, so a fresh rise close to the
        // ground ends the wait as well.
        ASSERT_TRUE(runUntil(2.0, [&] { return m.isGrounded() || (m.velocity().y > 0 && pos().y < 0.3f); }));
        frames(3);
        EXPECT_EQ(m.velocity().y > 0.5f, c.jumpsAgain) << c.pressAboveGround;
        EXPECT_EQ(m.jumpCount(), c.jumpsAgain ? 1 : 0) << c.pressAboveGround;
        hero->destroy();
        engine.frame();
    }
}

TEST_F(MotorFixture, CoyoteTimeAllowsAGroundJumpJustAfterTheEdge) {
    // A ledge at x = 2 over a pit: the ground block of the fixture lies 3 lower here.
    scene().find("Ground")->transform().setPosition({0, -3.5f, 0});
    block("Ledge", {-3, -0.5f, 0}, {10, 1}, Layers::Ground);
    struct Case {
        float waitAfterEdge;
        int count;
    } cases[] = {{0.05f, 1}, {0.25f, 0}};
    for (const auto& c : cases) {
        auto& m = spawn({0, 0, 0}, 1);
        frames(5);
        m.setMovementInput({1, 0});
        ASSERT_TRUE(runUntil(2.0, [&] { return m.isFalling(); }));
        // With one jump allowed, 0.05 s after the edge still counts as a jump from the ground and
        // 0.25 s is too late.
        engine.run(c.waitAfterEdge);
        m.jump();
        EXPECT_EQ(m.jumpCount(), c.count) << c.waitAfterEdge;
        hero->destroy();
        engine.frame();
    }
}

TEST_F(MotorFixture, KnockBackVelocityPushesTheCharacterAway) {
    auto& m = spawn({0, 0, 0});
    frames(10);
    m.jump();  // as the hero's knock-back does: jump, then set the velocity
    m.setVelocity({8, -20, 0});
    EXPECT_EQ(m.velocity().x, 8.0f);
    frames(20);
    EXPECT_GT(pos().x, 0.4f);
    EXPECT_TRUE(m.isGrounded());
    m.setVelocity({-6, 7, 0});
    frames(1);
    EXPECT_TRUE(m.isFalling()) << "set off the ground upwards";
    frames(3);
    EXPECT_LT(m.velocity().x, -2.0f);
}

TEST_F(MotorFixture, AKnockThrowsAsHighAsItsSpeedAndEndsTheJumpInProgress) {
    auto& m = spawn({0, 0, 0}, 1);
    frames(10);
    m.knock({0, 8, 0});
    EXPECT_TRUE(m.isFalling());
    m.jump();  // no grace after leaving the ground: a throw is no walk off an edge
    EXPECT_EQ(m.jumpCount(), 0);
    ASSERT_TRUE(runUntil(2.0, [&] { return m.isGrounded(); }));
    frames(10);
    m.jump();  // a held jump, interrupted by the hit at once
    m.knock({-8, 12, 0});
    float peak = 0.0f;
    // Landing is looked for after the first few frames, so that the take-off is not mistaken for
    // it.
    for (int i = 0; i < 120 && !(i > 5 && m.isGrounded()); ++i) {
        engine.frame();
        peak = std::max(peak, pos().y);
    }
    // A throw at speed v rises v * v / (2 * g): 144 / (2 * g) here. A jump still being held would
    // add to that.
    EXPECT_NEAR(peak, 12.0f * 12.0f / (2.0f * m.settings().gravity), 0.15f)
        << "no held rise on top of the throw";
    EXPECT_LT(pos().x, -0.5f);
    ASSERT_TRUE(m.isGrounded());
    frames(10);
    m.jump();
    EXPECT_EQ(m.jumpCount(), 1) << "landed, he jumps again";
}

TEST_F(MotorFixture, StandsOnSlopesAndWalksUpThem) {
    Object& slope = make("Slope", {0, 0, 0}, Layers::Ground);
    slope.addComponent<PolygonCollider>(std::vector<glm::vec2>{{2, 0}, {8, 0}, {8, 3.46f}});  // 30 degrees
    // At x = 4 the slope is about 1.15 high, 2 * 3.46 / 6, so he drops some 0.85 onto it.
    auto& m = spawn({4, 2, 0});
    ASSERT_TRUE(runUntil(2.0, [&] { return m.isGrounded(); }));
    frames(10);
    const glm::vec3 rest = pos();
    frames(60);
    EXPECT_NEAR(glm::length(pos() - rest), 0.0f, 0.01f) << "no sliding down";
    m.setMovementInput({1, 0});
    frames(30);
    EXPECT_GT(pos().y, rest.y + 0.8f);
    EXPECT_TRUE(m.isGrounded());
    m.setMovementInput({-1, 0});
    frames(90);  // down the slope and onto the floor, touching all the way
    EXPECT_TRUE(m.isGrounded());
    EXPECT_NEAR(pos().y, 0.0f, 0.02f);
}

TEST_F(MotorFixture, ClimbsStepsButNotWalls) {
    // The step covers x from 2 to 8 and is 0.2 high; the wall ends at x = -2 and is 0.6 high.
    block("Step", {5, 0.1f, 0}, {6, 0.2f}, Layers::Ground);
    block("Wall", {-3, 0.3f, 0}, {2, 0.6f}, Layers::Ground);
    auto& m = spawn({0, 0, 0});
    frames(5);
    m.setMovementInput({1, 0});
    frames(60);
    EXPECT_GT(pos().x, 2.5f);
    EXPECT_NEAR(pos().y, 0.2f, 0.02f);
    m.setMovementInput({-1, 0});
    frames(150);
    EXPECT_NEAR(pos().x, -2.0f + 0.25f, 0.05f) << "stopped by the high block";
    EXPECT_NEAR(pos().y, 0.0f, 0.02f);
}

TEST_F(MotorFixture, JumpsUpThroughAOneWayPlatformAndLandsOnIt) {
    Object& shelf = block("Shelf", {0, 1.5f, 0}, {3, 0.2f}, Layers::Ground);
    shelf.getComponent<BoxCollider>()->setOneWay(true);
    auto& m = spawn({0, 0, 0});
    frames(5);
    m.jump();
    // The height test rules out the floor he starts from; the shelf's top is at 1.5 + 0.1 = 1.6.
    ASSERT_TRUE(runUntil(2.0, [&] { return m.isGrounded() && pos().y > 1.0f; }));
    frames(20);
    EXPECT_NEAR(pos().y, 1.6f, 0.02f);
    EXPECT_EQ(m.ground(), shelf.getComponent<BoxCollider>());
}

struct Ride {
    glm::vec3 from, to;
};

class RidesPlatform : public MotorFixture, public testing::WithParamInterface<Ride> {};

TEST_P(RidesPlatform, WithoutSlippingOrLosingTheGround) {
    Object& p = block("Lift", GetParam().from, {3, 0.4f}, Layers::Ground);
    auto& mp = p.addComponent<MovingPlatform>(GetParam().from, GetParam().to, 2.0f);
    // The lift's top is 0.2 above its centre, so he starts 0.1 clear of it and drops on.
    auto& m = spawn(GetParam().from + glm::vec3(0, 0.3f, 0));
    ASSERT_TRUE(runUntil(1.0, [&] { return m.isGrounded(); }));
    frames(5);
    const glm::vec3 offset = pos() - p.transform().position();
    for (int i = 0; i < 300; ++i) {  // 5 s: more than two legs
        engine.frame();
        ASSERT_TRUE(m.isGrounded()) << "frame " << i;
        ASSERT_NEAR(glm::length(pos() - p.transform().position() - offset), 0.0f, 0.03f) << "frame " << i;
    }
    // This holds because 2.0 works as seconds per leg, whatever the distance: out until 2 s, back
    // until 4 s, then out again at 5 s. At 2 units a second the 6 unit ride would still be coming
    // back.
    EXPECT_FALSE(mp.goingBack()) << "out, back, and out again";
}

INSTANTIATE_TEST_SUITE_P(Directions, RidesPlatform,
                         testing::Values(Ride{{0, 1, 0}, {6, 1, 0}}, Ride{{0, 1, 0}, {0, 4, 0}},
                                         Ride{{0, 1, 0}, {4, 3, 0}}));

TEST_F(MotorFixture, ParentedRiderMovesWithATweenedPlatform) {
    Object& p = make("Carrier", {0, 1, 0}, Layers::Ground);
    p.addComponent<RigidBody>().setKinematic(true);
    p.addComponent<BoxCollider>(glm::vec3(3, 0.4f, 1));
    auto& m = spawn({0, 1.5f, 0});
    ASSERT_TRUE(runUntil(1.0, [&] { return m.isGrounded(); }));
    hero->transform().setParent(&p.transform());
    const glm::vec3 local = hero->transform().localPosition();
    for (int i = 0; i < 120; ++i) {
        p.transform().setPosition(p.transform().position() +
                                  glm::vec3(0.03f, 0.005f, 0));  // per frame, as a tween
        engine.frame();
        ASSERT_TRUE(m.isGrounded()) << i;
        // His local position must not change. Were he moved by the parent and again by the ground
        // under him, he would run ahead by a further 0.03 each frame.
        ASSERT_NEAR(glm::length(hero->transform().localPosition() - local), 0.0f, 0.03f) << i;
    }
    const glm::vec3 world = pos();
    hero->transform().setParent(nullptr);
    EXPECT_NEAR(glm::length(pos() - world), 0.0f, 1e-4f);
}

TEST_F(MotorFixture, TurnsSmoothlyToFaceItsMovement) {
    auto& m = spawn({0, 0, 0});
    frames(5);
    EXPECT_NEAR(hero->transform().forward().x, 1.0f, 1e-4f);
    m.setMovementInput({-1, 0});
    frames(3);
    const glm::vec3 mid = hero->transform().forward();
    EXPECT_GT(mid.x, -0.99f) << "not at once";
    EXPECT_LT(mid.x, 0.99f);
    frames(30);
    EXPECT_NEAR(hero->transform().forward().x, -1.0f, 1e-4f);
    EXPECT_EQ(m.facing(), -1);
    m.setRotationMode(CharacterMotor::RotationMode::None);
    m.setMovementInput({1, 0});
    frames(30);
    EXPECT_NEAR(hero->transform().forward().x, -1.0f, 1e-4f) << "keeps facing the box it holds";
}

TEST_F(MotorFixture, DisabledItIgnoresInputAndFallsUnderGravity) {
    auto& m = spawn({0, 3, 0});
    frames(2);
    m.setEnabled(false);
    m.setMovementInput({1, 0});
    m.jump();
    frames(90);
    EXPECT_NEAR(pos().x, 0.0f, 0.01f);
    EXPECT_NEAR(pos().y, 0.0f, 0.02f);
    m.setEnabled(true);
    frames(30);
    // The input given while the motor was off is kept: no new one is set, yet he walks once it is
    // on again.
    EXPECT_GT(pos().x, 1.0f);
}

}  // namespace
