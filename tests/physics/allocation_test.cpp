// SPDX-License-Identifier: MIT
// Steady-state physics steps must not allocate: every allocation of the process is counted here.
#include <atomic>
#include <cstdlib>
#include <new>

#include "physics_fixture.h"
#include "platform/character/character_motor.h"
#include "platform/character/moving_platform.h"

namespace {
std::atomic<long> allocations{0};
}

// Box2D allocates through malloc in its own pools (grown once, then reused); everything of ours
// goes through operator new.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    ++allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

using namespace engine;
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
    const long before = allocations.load();
    for (int i = 0; i < 120; ++i) {
        if (i % 40 == 0) motor.jump();
        if (i % 40 == 10) motor.stopJump();
        engine.frame();
    }
    EXPECT_EQ(allocations.load() - before, 0);
}

}  // namespace
