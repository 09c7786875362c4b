// SPDX-License-Identifier: MIT
#include <cmath>
#include <functional>
#include <limits>

#include "engine/physics/capsule_collider.h"
#include "engine/physics/edge_chain_collider.h"
#include "engine/physics/polygon_collider.h"
#include "tests/engine/physics/physics_fixture.h"

using namespace engine;
using physics_test::PhysicsFixture;

namespace {

// Feeds NaN, infinite, zero and negative values to bodies, colliders and queries, and checks that
// they are refused with a logged error while the old state stays. The parameterised part applies
// one bad call at a time to a resting box and compares it before and after. The plain tests count
// errors over a series of bad shapes and queries; the shape test also steps the world afterwards.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// One row of the table: the name becomes the test's suffix and act makes a single bad call on the
// box.
struct BadInput {
    const char* name;
    std::function<void(Object& box)> act;
};

class Refused : public PhysicsFixture, public testing::WithParamInterface<BadInput> {};

TEST_P(Refused, WithAnErrorNamingTheObjectAndNoChange) {
    block("Ground", {0, -0.5f, 0}, {20, 1});
    Object& box = dynamicBox("Crate", {0, 0.5f, 0});
    // The box, one unit high, starts at 0.5 on ground whose top is at 0, so it is at rest and
    // later movement can be blamed on the bad call.
    run(0.5);
    const glm::vec2 before = box.getComponent<RigidBody>()->bodyPosition();
    const int errorsBefore = errors();
    GetParam().act(box);
    // Stepping after the call shows that the bad value did not reach the solver, where it would
    // surface as a non-finite or shifted position.
    run(0.2);
    EXPECT_GT(errors(), errorsBefore);
    EXPECT_NE(lastError().find("\"Crate\""), std::string::npos) << lastError();
    const glm::vec2 after = box.getComponent<RigidBody>()->bodyPosition();
    EXPECT_TRUE(std::isfinite(after.x) && std::isfinite(after.y));
    EXPECT_NEAR(glm::length(after - before), 0.0f, 0.01f);
    EXPECT_NEAR(box.getComponent<BoxCollider>()->size().x, 1.0f, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(
    Values, Refused,
    testing::Values(BadInput{"NaNVelocity",
                             [](Object& b) {
                                 b.getComponent<RigidBody>()->setVelocity({kNaN, 0, 0});
                             }},
                    BadInput{"InfiniteForce",
                             [](Object& b) {
                                 b.getComponent<RigidBody>()->addForce({0, kInf, 0});
                             }},
                    BadInput{
                        "InfiniteImpulse",
                        [](Object& b) {
                            b.getComponent<RigidBody>()->addForce({kInf, 0, 0}, ForceMode::VelocityChange);
                        }},
                    BadInput{"NaNPosition",
                             [](Object& b) {
                                 // This one goes in through the transform rather than the body,
                                 // yet the body's position must stay as it was.
                                 b.transform().setPosition({kNaN, 1, 0});
                             }},
                    BadInput{"ZeroMass", [](Object& b) { b.getComponent<RigidBody>()->setMass(0.0f); }},
                    BadInput{"ZeroSize",
                             [](Object& b) {
                                 b.getComponent<BoxCollider>()->setSize({0, 1, 1});
                             }},
                    BadInput{"NegativeSize",
                             [](Object& b) {
                                 b.getComponent<BoxCollider>()->setSize({1, -2, 1});
                             }},
                    BadInput{"NaNSize",
                             [](Object& b) {
                                 b.getComponent<BoxCollider>()->setSize({kNaN, 1, 1});
                             }},
                    BadInput{"NaNCenter",
                             [](Object& b) {
                                 b.getComponent<BoxCollider>()->setCenter({kNaN, 0, 0});
                             }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsFixture, BadShapesAreRefusedAndTheWorldKeepsStepping) {
    Object& o = make("Shapes", {0, 0, 0});
    auto& circle = o.addComponent<CircleCollider>(0.5f);
    circle.setRadius(-1.0f);
    EXPECT_EQ(circle.radius(), 0.5f);
    auto& capsule = o.addComponent<CapsuleCollider>(0.25f, 1.0f);
    capsule.setSize(kInf, 1.0f);
    EXPECT_EQ(capsule.radius(), 0.25f);
    auto& poly = o.addComponent<PolygonCollider>();
    poly.setPoints({{0, 0}, {1, 1}, {1, 0}, {0, 1}});  // a bow tie: edges cross
    poly.setPoints({{0, 0}, {1, 0}, {2, 0}});          // no area
    // The outline from before both refused calls has four points; taking the second one would
    // leave three.
    EXPECT_EQ(poly.points().size(), 4u);
    auto& chain = o.addComponent<EdgeChainCollider>();
    chain.setPoints({{0, 0}, {0, 0}, {1, 0}});
    EXPECT_EQ(chain.points().size(), 2u);
    // One error each from the circle, the capsule and the chain, and two from the polygon.
    EXPECT_EQ(errors(), 5);
    EXPECT_NE(lastError().find("\"Shapes\""), std::string::npos);
    // A scale of zero makes no shape instead of a degenerate one.
    Object& flat = make("Flat", {0, 3, 0});
    flat.transform().setLocalScale({0, 1, 1});
    flat.addComponent<BoxCollider>();
    // The count is left open here: the rule is that a flat scale is reported, not how often.
    EXPECT_GT(errors(), 5);
    dynamicBox("Box", {0, 6, 0});
    run(1.0);
}

TEST_F(PhysicsFixture, BadQueriesAreRefused) {
    RaycastHit hit;
    EXPECT_FALSE(world->raycast({kNaN, 0, 0}, {1, 0, 0}, hit));
    // A ray of zero length has no direction to follow, so it is an error and not a plain miss.
    EXPECT_FALSE(world->raycast({0, 0, 0}, {0, 0, 0}, hit));
    std::vector<Collider*> out;
    EXPECT_EQ(world->overlapCircle({0, 0, 0}, -1.0f, out), 0);
    EXPECT_EQ(world->overlapBox({0, kInf, 0}, {1, 1}, 0.0f, out), 0);
    EXPECT_EQ(errors(), 4);
}

}  // namespace
