// SPDX-License-Identifier: MIT
#include <algorithm>
#include <functional>

#include "engine/physics/capsule_collider.h"
#include "gameplay/layers/layers.h"
#include "tests/engine/physics/physics_fixture.h"

using namespace engine;
using gameplay::Layers;
using physics_test::PhysicsFixture;

namespace {

/// Counts what rests on it, as a pressure plate does; relies on every enter having its exit.
struct Plate : Component {
    int count = 0;
    void onTriggerEnter(Collider&) override { ++count; }
    void onTriggerExit(Collider&) override { --count; }
};

TEST_F(PhysicsFixture, OverlappingTriggersReportEnterAndExitInOrder) {
    Object& a = trigger("A", {0, 0, 0}, {2, 2});
    Object& b = trigger("B", {1.5f, 0, 0}, {2, 2});
    log(a);
    log(b);
    Object& mover = make("Mover", {-3, 0, 0});
    auto& rb = mover.addComponent<RigidBody>();
    rb.setUseGravity(false);
    mover.addComponent<CircleCollider>(0.25f);
    // A covers x from -1 to 1 and B from 0.5 to 2.5. With its radius of 0.25 the mover touches A
    // at -1.25 and B at 0.25, then leaves A at 1.25 and B at 2.75, all within 2 s.
    rb.setVelocity({3, 0, 0});
    run(3.0);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"A:enter:Mover", "B:enter:Mover", "A:exit:Mover", "B:exit:Mover"}));
    // A holds the mover for 2.5 units at 3 a second, about 0.83 s, so a stay per step gives far
    // more than ten.
    EXPECT_GT(a.getComponent<physics_test::ContactLog>()->stays, 10);
}

TEST_F(PhysicsFixture, BothSidesHearTheMomentInTheOrderOfTheirComponents) {
    Object& zone = trigger("Zone", {0, 0, 0}, {2, 2});
    // The zone's log is added before the ball's, and that order decides who hears first.
    log(zone);
    Object& ball = make("Ball", {0, 3, 0});
    ball.addComponent<RigidBody>();
    ball.addComponent<CircleCollider>(0.25f);
    log(ball);
    run(1.0);
    // The ball may have fallen out again by now, so further lines are allowed.
    ASSERT_GE(journal.size(), 2u);
    EXPECT_EQ(journal[0], "Zone:enter:Ball");
    EXPECT_EQ(journal[1], "Ball:enter:Zone");
}

TEST_F(PhysicsFixture, TriggerOnAKinematicPlatformMeetsStaticTerrain) {
    block("Terrain", {5, 0, 0}, {2, 2});
    Object& platform = make("Platform", {0, 0, 0});
    platform.addComponent<RigidBody>().setKinematic(true);
    // The sensor has no body of its own; it moves with the kinematic body of its parent, and so is
    // not treated as static like the zone in the next test.
    Object& sensor = scene().createObject("Sensor", &platform);
    sensor.addComponent<BoxCollider>(glm::vec3(1, 1, 1)).setTrigger(true);
    log(sensor);
    // The terrain's face is at x = 4 and the sensor reaches 0.5 ahead, so they meet at 3.5, after
    // 70 moves of 0.05. The loop ends at the first line so that the position can be read there.
    for (int i = 0; i < 120 && journal.empty(); ++i) {
        platform.transform().setPosition(platform.transform().position() + glm::vec3(0.05f, 0, 0));
        engine.frame();
    }
    EXPECT_EQ(journal, std::vector<std::string>{"Sensor:enter:Terrain"});
    EXPECT_NEAR(platform.transform().position().x, 3.5f, 0.3f) << "met when the edges touched";
}

// Neither side has a body, so this pair raises nothing although the two overlap from the start.
TEST_F(PhysicsFixture, StaticTriggersIgnoreStaticTerrain) {
    block("Terrain", {0, 0, 0}, {2, 2});
    Object& zone = trigger("Zone", {0, 0, 0}, {4, 4});
    log(zone);
    run(0.5);
    EXPECT_TRUE(journal.empty());
}

// One way for a resting box to stop touching the plate.
struct Removal {
    const char* name;
    std::function<void(Object& box)> remove;
};

class ExitOnRemoval : public PhysicsFixture, public testing::WithParamInterface<Removal> {};

TEST_P(ExitOnRemoval, ThePlateCountsTheBoxOut) {
    Object& plate = trigger("Plate", {0, 0.1f, 0}, {2, 0.4f});
    auto& counter = plate.addComponent<Plate>();
    block("Ground", {0, -0.5f, 0}, {20, 1});
    Object& box = dynamicBox("Box", {0, 0.5f, 0});
    log(box);
    // The plate reaches from -0.1 to 0.3 and the box rests on the ground at 0, so they overlap
    // while it lies still.
    run(0.5);
    ASSERT_EQ(counter.count, 1);
    GetParam().remove(box);
    EXPECT_EQ(counter.count, 0) << "the exit is raised at once";
    // Clearing here lets the later check show that the next steps do not raise the same exit a
    // second time, which would take the count to -1.
    journal.clear();
    run(0.5);
    EXPECT_EQ(counter.count, 0);
    EXPECT_TRUE(journal.empty()) << "nothing more is raised";
}

INSTANTIATE_TEST_SUITE_P(Ways, ExitOnRemoval,
                         testing::Values(Removal{"Deactivated", [](Object& b) { b.setActive(false); }},
                                         Removal{"ColliderDisabled",
                                                 [](Object& b) {
                                                     b.getComponent<BoxCollider>()->setEnabled(false);
                                                 }},
                                         Removal{"Destroyed", [](Object& b) { b.destroy(); }},
                                         Removal{"BodyDisabledFirst",
                                                 [](Object& b) {
                                                     // Two removals follow each other here, and together
                                                     // they must still yield a single exit.
                                                     b.getComponent<RigidBody>()->setEnabled(false);
                                                     b.setActive(false);
                                                 }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsFixture, ExitReachesTheStayingSideWhenTheTriggerGoes) {
    Object& zone = trigger("Zone", {0, 0, 0}, {2, 2});
    Object& ball = make("Ball", {0, 0, 0});
    ball.addComponent<RigidBody>().setUseGravity(false);
    ball.addComponent<CircleCollider>(0.25f);
    log(ball);
    run(0.2);
    // The trigger side goes away while the ball, the one that logs, stays. Comparing before
    // another frame shows that the call itself raises the exit.
    zone.setActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"Ball:enter:Zone", "Ball:exit:Zone"}));
    zone.setActive(true);
    run(0.1);
    EXPECT_EQ(journal.back(), "Ball:enter:Zone") << "active again, it meets again";
}

TEST_F(PhysicsFixture, HeroBulletsPassDeadEnemiesAndHitShootableBodies) {
    Object& dead = trigger("DeadEnemy", {3, 0, 0}, {1, 1}, Layers::DeadEnemy);
    dead.addComponent<RigidBody>().setUseGravity(false);
    Object& spirit = trigger("SpiritSense", {1.5f, 0, 0}, {1, 1}, Layers::Spirit);
    Object& hero = make("Hero", {4.5f, 0, 0}, Layers::Player);
    hero.addComponent<RigidBody>().setUseGravity(false);
    hero.addComponent<CircleCollider>(0.4f);
    Object& target = trigger("Target", {7, 0, 0}, {1, 1}, Layers::Shootable);
    target.addComponent<RigidBody>().setUseGravity(false);
    for (Object* o : {&dead, &spirit, &hero, &target}) log(*o);
    Object& bullet = make("Bullet", {0, 0, 0}, Layers::HeroBullet);
    bullet.setTag("Bullet");
    auto& rb = bullet.addComponent<RigidBody>();
    rb.setUseGravity(false);
    rb.setContinuous(true);
    bullet.addComponent<CircleCollider>(0.1f).setTrigger(true);
    // At 20 units a second for 0.5 s the bullet covers 10 units: through the spirit, the dead
    // enemy and the hero, into the target at 6.5 and out beyond 7.5.
    rb.setVelocity({20, 0, 0});
    run(0.5);
    EXPECT_EQ(journal, (std::vector<std::string>{"Target:enter:Bullet", "Target:exit:Bullet"}));
}

TEST_F(PhysicsFixture, MovingToTheDeadLayerEndsContactsWithBullets) {
    Object& enemy = trigger("Enemy", {0, 0, 0}, {2, 2}, Layers::Shootable);
    enemy.addComponent<RigidBody>().setUseGravity(false);
    log(enemy);
    Object& bullet = make("Bullet", {0, 0, 0}, Layers::HeroBullet);
    bullet.addComponent<RigidBody>().setUseGravity(false);
    bullet.addComponent<CircleCollider>(0.1f).setTrigger(true);
    run(0.1);
    // Neither object moves; the change of layer alone ends the contact and raises the exit.
    enemy.setLayer(Layers::DeadEnemy);
    run(0.1);
    EXPECT_EQ(journal, (std::vector<std::string>{"Enemy:enter:Bullet", "Enemy:exit:Bullet"}));
}

TEST_F(PhysicsFixture, CollisionMomentsCarryPointNormalAndRelativeVelocity) {
    block("Wall", {3, 0, 0}, {1, 4});
    Object& ball = make("Ball", {0, 0, 0});
    auto& rb = ball.addComponent<RigidBody>();
    rb.setUseGravity(false);
    ball.addComponent<CircleCollider>(0.5f);
    Object& wall = *scene().find("Wall");
    auto& wallLog = log(wall);
    auto& ballLog = log(ball);
    rb.setVelocity({4, 0, 0});
    run(1.0);
    ASSERT_EQ(ballLog.collisions.size(), 1u);
    ASSERT_EQ(wallLog.collisions.size(), 1u);
    // The wall's face is at 3 - 0.5 = 2.5, where the contact point lies. The relative velocity is
    // the 4 the ball had on arrival, and the wall gets the normal and velocity with the sign
    // turned.
    const Collision& b = ballLog.collisions[0];
    EXPECT_EQ(b.object, &wall);
    EXPECT_NEAR(b.normal.x, -1.0f, 1e-3f) << "from the wall towards the ball";
    EXPECT_NEAR(b.point.x, 2.5f, 0.05f);
    EXPECT_NEAR(b.relativeVelocity.x, 4.0f, 0.1f);
    EXPECT_NEAR(wallLog.collisions[0].normal.x, 1.0f, 1e-3f);
    EXPECT_NEAR(wallLog.collisions[0].relativeVelocity.x, -4.0f, 0.1f);
}

// A body walking into a block that slides towards it is pushed clear and meets it again step
// after step: that is one long touch, not a hit per step.
TEST_F(PhysicsFixture, ABodyWalkingIntoASlidingBlockHitsItOnce) {
    block("Ground", {0, -1.0f, 0}, {20, 1});
    Object& hero = make("Hero", {0, 0.3f, 0});
    auto& rb = hero.addComponent<RigidBody>();
    hero.addComponent<CapsuleCollider>(0.3f, 1.0f);
    log(hero);
    // From here on the name hides the fixture's block helper, so the ground has to be made above.
    Object& block = make("Block", {1.5f, -0.3f, 0});
    block.addComponent<RigidBody>().setKinematic(true);
    block.addComponent<BoxCollider>(glm::vec3(0.8f, 0.8f, 1.0f));
    for (int i = 0; i < 120; ++i) {
        block.transform().setPosition(block.transform().position() + glm::vec3(-0.05f, 0, 0));
        // Set anew each frame, since the contact takes the speed away: 6 to the right against a
        // block coming at 0.05 a frame, 3 a second, with -20 to hold him on the ground.
        rb.setVelocity({6, -20, 0});
        engine.frame();
    }
    block.transform().setPosition({10, 5, 0});
    run(0.1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Hero:hit:Block"), 1)
        << testing::PrintToString(journal);
    EXPECT_EQ(journal.back(), "Hero:part:Block") << "and it parts once they are apart";
}

TEST_F(PhysicsFixture, MatrixIsSymmetricAndKeepsBulletsOffTheirExclusions) {
    const engine::CollisionMatrix l = Layers::matrix();
    for (int other : {Layers::Spirit, Layers::Player, Layers::DeadEnemy}) {
        EXPECT_FALSE(l.collides(Layers::HeroBullet, other)) << other;
        EXPECT_FALSE(l.collides(other, Layers::HeroBullet)) << other;
    }
    EXPECT_TRUE(l.collides(Layers::HeroBullet, Layers::Shootable));
    EXPECT_TRUE(l.collides(Layers::HeroBullet, Layers::Ground));
    for (int a = 0; a < Layers::kCount; ++a)
        for (int b = 0; b < Layers::kCount; ++b)
            ASSERT_EQ(l.collides(a, b), l.collides(b, a)) << a << "," << b;
    // Pins the layer numbers themselves, so that renumbering the layers shows up here.
    EXPECT_EQ(Layers::fromName("DeadEnemy"), 14);
    EXPECT_EQ(Layers::Shootable, 13);
}

}  // namespace
