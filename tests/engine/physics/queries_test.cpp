// SPDX-License-Identifier: MIT
#include "engine/physics/capsule_collider.h"
#include "gameplay/layers/layers.h"
#include "tests/engine/physics/physics_fixture.h"

using namespace engine;
using gameplay::Layers;
using physics_test::PhysicsFixture;

namespace {

// Checks ray and overlap queries against small scenes whose answers can be worked out by hand, and
// then the debug drawing built from the same world. Each test places its colliders, runs frames
// and only then queries. Layer masks, maximum length and the trigger flag are varied on the same
// scene, so a changed result comes from the argument alone.
TEST_F(PhysicsFixture, RayIsBlockedByAWallBeforeItsTarget) {
    Object& wall = block("Wall", {5, 0, 0}, {1, 4}, Layers::Ground);
    block("Target", {10, 0, 0}, {1, 1}, Layers::Shootable);
    run(1.0 / 60);
    RaycastHit hit;
    ASSERT_TRUE(world->raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(&hit.collider->object(), &wall);
    // The wall is 1 wide and centred on x = 5, so its near face is at 4.5 and its normal points
    // back at the ray.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.x, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    // Masked to the shootable layer the wall no longer counts.
    ASSERT_TRUE(world->raycast({0, 0, 0}, {1, 0, 0}, hit, PhysicsWorld::kUnlimited,
                               Layers::mask({Layers::Shootable})));
    EXPECT_EQ(hit.collider->object().name(), "Target");
    // Limited length stops short of the wall.
    EXPECT_FALSE(world->raycast({0, 0, 0}, {1, 0, 0}, hit, 4.0f));
}

TEST_F(PhysicsFixture, UnlimitedRaysReachFarAndSkipTriggersUnlessAsked) {
    trigger("Zone", {3, 0, 0}, {1, 1});
    block("Far", {5000, 0, 0}, {2, 2});
    run(1.0 / 60);
    RaycastHit hit;
    // The direction has length 2, yet the distance is in world units: 5000 minus half the width of
    // 2 is 4999, not half of that.
    ASSERT_TRUE(world->raycast({0, 0, 0}, {2, 0, 0}, hit));
    EXPECT_EQ(hit.collider->object().name(), "Far");
    EXPECT_NEAR(hit.distance, 4999.0f, 0.05f);
    ASSERT_TRUE(world->raycast({0, 0, 0}, {1, 0, 0}, hit, PhysicsWorld::kUnlimited, Layers::kAll, true));
    EXPECT_EQ(hit.collider->object().name(), "Zone");
    EXPECT_FALSE(world->raycast({0, 0, 0}, {-1, 0, 0}, hit));
}

TEST_F(PhysicsFixture, OverlapsListEachColliderOnce) {
    Object& cap = make("Capsule", {0, 0, 0});
    cap.addComponent<CapsuleCollider>(0.25f, 1.0f);  // three fixtures
    block("Near", {0.8f, 0, 0}, {0.5f, 0.5f});
    block("Away", {5, 0, 0}, {1, 1});
    trigger("Zone", {0, 0.5f, 0}, {1, 1});
    run(1.0 / 60);
    std::vector<Collider*> found;
    EXPECT_EQ(world->overlapBox({0.3f, 0, 0}, {0.5f, 1.0f}, 0.0f, found), 3);
    std::vector<std::string> names;
    for (auto* c : found) names.push_back(c->object().name());
    // Sorted because the order in which an overlap finds colliders is not part of the check.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Capsule", "Near", "Zone"}));
    found.clear();
    // The radius of 0.3 stops short of "Near", which begins at x = 0.55. "Zone" does overlap, but
    // the last argument leaves triggers out.
    EXPECT_EQ(world->overlapCircle({0, 0, 0}, 0.3f, found, Layers::kAll, false), 1);
    EXPECT_EQ(found[0]->object().name(), "Capsule");
}

TEST_F(PhysicsFixture, DebugViewDrawsShapesContactsAndRays) {
    block("Ground", {0, -0.5f, 0}, {10, 1});
    dynamicBox("Box", {0, 0.5f, 0});
    // Switched on before the frames and the raycast, so that both the contacts and the ray are
    // there to draw.
    world->setDebugRecording(true);
    run(0.5);
    RaycastHit hit;
    // At x = -3 the ray misses the box, which ends at -0.5, and hits the ground's top at y = 0.
    world->raycast({-3, 3, 0}, {0, -1, 0}, hit);
    std::vector<DebugLine> lines;
    world->debugLines(lines);
    // Two boxes of 4 edges, two contact points with their normals, a ray and its hit normal.
    EXPECT_EQ(lines.size(), 4u + 4u + 2u + 2u);
    EXPECT_NEAR(lines.back().a.y, 0.0f, 1e-3f) << "the ray's hit normal starts on the ground";
}

}  // namespace
