// SPDX-License-Identifier: MIT
#include "engine/character/moving_platform.h"

#include "tests/engine/physics/physics_fixture.h"

using namespace engine;
using physics_test::PhysicsFixture;

namespace {

// Drives an eased back-and-forth platform through real engine frames and reads the transform
// afterwards. The first test compares positions along three legs with a half-cosine curve, the
// second changes the leg time halfway through a move, and the third lets friction carry a dynamic
// box. Since a platform only advances with the physics steps, each check first has to let enough
// steps pass.
TEST_F(PhysicsFixture, PlatformPingPongsWithEaseInOut) {
    Object& p = block("Platform", {0, 0, 0}, {2, 0.4f});
    auto& mp = p.addComponent<MovingPlatform>(glm::vec3(0, 0, 0), glm::vec3(10, 0, 0), 1.0f);
    struct Sample {
        // Leg of 10 units in 1 s: at 0.1 s, 10 * (1 - cos(0.1 * pi)) / 2 = 0.245. Time 2.1 is 0.1
        // s into the third leg, so it gives 0.245 again.
        double at;
        float x;
    } samples[] = {{0.1, 0.245f}, {0.5, 5.0f}, {1.0, 10.0f}, {1.5, 5.0f}, {2.0, 0.0f}, {2.1, 0.245f}};
    double now = 0.0;
    for (const auto& s : samples) {
        // Whole physics steps of 0.02 s: frames until the wanted number of steps has run.
        while (world->stepCount() < std::llround(s.at / 0.02)) engine.frame();
        now = s.at;
        EXPECT_NEAR(p.transform().position().x, s.x, 0.01f) << "at " << now;
    }
    EXPECT_FALSE(mp.goingBack());
}

TEST_F(PhysicsFixture, MoveTimeChangesKeepThePlaceOnTheLeg) {
    Object& p = block("Platform", {0, 0, 0}, {2, 0.4f});
    auto& mp = p.addComponent<MovingPlatform>(glm::vec3(0, 0, 0), glm::vec3(10, 0, 0), 2.0f);
    run(1.0);
    const float x = p.transform().position().x;
    mp.setMoveTime(40.0f);
    EXPECT_EQ(mp.moveTime(), 40.0f);
    run(2.0 / 60);
    EXPECT_NEAR(p.transform().position().x, x, 0.05f) << "slower, without a jump";
    // Zero, negative and very small times all end up at the minimum.
    for (float tiny : {0.0f, -5.0f, 1e-7f}) {
        mp.setMoveTime(tiny);
        EXPECT_EQ(mp.moveTime(), MovingPlatform::kMinMoveTime);
    }
    run(0.5);  // many legs per step: still between its ends
    EXPECT_GE(p.transform().position().x, -1e-3f);
    EXPECT_LE(p.transform().position().x, 10.0f + 1e-3f);
}

TEST_F(PhysicsFixture, PlatformCarriesABoxStandingOnIt) {
    Object& p = block("Platform", {0, 0, 0}, {3, 0.4f});
    p.addComponent<MovingPlatform>(glm::vec3(0, 0, 0), glm::vec3(4, 2, 0), 2.0f);
    Object& box = dynamicBox("Box", {0, 0.46f, 0}, 0.5f);
    run(2.0);
    EXPECT_NEAR(box.transform().position().x, 4.0f, 0.15f);
    // Platform centre 2, plus half its height 0.2, plus half the box 0.25, gives 2.45.
    EXPECT_NEAR(box.transform().position().y, 2.45f, 0.05f);
}

}  // namespace
