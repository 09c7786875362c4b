// SPDX-License-Identifier: MIT
// Steady-state physics steps must not allocate: every allocation of the process is counted here.
#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/character/character_motor.h"
#include "engine/character/moving_platform.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/polygon_collider.h"
#include "tests/engine/physics/physics_fixture.h"
#include "tests/support/allocation_counter.h"

using namespace engine;
using gameplay::Layers;
using physics_test::PhysicsFixture;

namespace {

TEST_F(PhysicsFixture, SteadyStateFramesAllocateNothing) {
    block("Ground", {0, -0.5f, 0}, {200, 1}, Layers::Ground);
    for (int i = 0; i < 10; ++i) trigger("Zone", {i * 4.0f, 1, 0}, {3, 3});
    for (int i = 0; i < 10; ++i) dynamicBox("Crate", {i * 4.0f + 1, 3, 0}, 0.5f);
    Object& lift = block("Lift", {-6, 1, 0}, {2, 0.4f}, Layers::Ground);
    lift.addComponent<MovingPlatform>(glm::vec3(-6, 1, 0), glm::vec3(-6, 3, 0), 1.0f);
    Object& hero = make("Hero", {0, 0, 0}, Layers::Player);
    auto& motor = hero.addComponent<CharacterMotor>();
    motor.setMovementInput({1, 0});
    for (int i = 0; i < 10; ++i) {
        Object& b = make("Bullet", {i * 3.0f, 0.5f, 0}, Layers::HeroBullet);
        auto& rb = b.addComponent<RigidBody>();
        rb.setUseGravity(false);
        b.addComponent<CircleCollider>(0.1f).setTrigger(true);
        rb.setVelocity({i % 2 ? 3.0f : -3.0f, 0, 0});
    }
    run(3.0);  // warm: every pair that will meet has met once, buffers have grown
    const auto before = testsupport::allocationCount();
    for (int i = 0; i < 120; ++i) {
        if (i % 40 == 0) motor.jump();
        if (i % 40 == 10) motor.stopJump();
        engine.frame();
    }
    EXPECT_EQ(testsupport::allocationCount() - before, 0u);  // Box2D's malloc pools are not counted
}

// Hazards switch their hit boxes on and off as they arm (spikes, blasts, crushers): a shape
// rebuilt from its pieces must not allocate either, for boxes, capsules and polygons alike.
TEST_F(PhysicsFixture, SwitchingCollidersOnAndOffAllocatesNothing) {
    block("Ground", {0, -0.5f, 0}, {40, 1}, Layers::Ground);
    Collider* shapes[] = {
        trigger("Blast", {2, 1, 0}, {1, 1}).getComponent<BoxCollider>(),
        &make("Pole", {4, 1, 0}).addComponent<CapsuleCollider>(0.3f, 2.0f),
        &make("Wedge", {6, 1, 0})
             .addComponent<PolygonCollider>(
                 std::vector<glm::vec2>{{0, 0}, {1, 0}, {0.2f, 0.2f}, {0, 1}}),  // concave: split in two
    };
    dynamicBox("Crate", {2, 3, 0}, 0.5f);
    auto toggle = [&] {
        for (Collider* c : shapes) c->setEnabled(!c->enabled());
        engine.frame();
    };
    run(0.5);
    for (int i = 0; i < 30; ++i) toggle();  // warm: scratch lists and contact queues at full size
    const auto before = testsupport::allocationCount();
    for (int i = 0; i < 60; ++i) toggle();
    EXPECT_EQ(testsupport::allocationCount() - before, 0u);
}

}  // namespace
