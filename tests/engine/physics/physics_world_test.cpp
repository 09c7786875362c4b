// SPDX-License-Identifier: MIT
#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/physics/capsule_collider.h"
#include "engine/physics/edge_chain_collider.h"
#include "engine/physics/polygon_collider.h"
#include "tests/engine/physics/physics_fixture.h"

using namespace engine;
using physics_test::PhysicsFixture;

namespace {

/// Moves its object in onUpdate, once per frame, the way tweens move things.
struct FrameMover : Component {
    // Gives the velocity in units per second for a frame number that starts at 0. It must be set
    // before the first update, because calling an empty std::function throws.
    std::function<glm::vec3(int frame)> speed;
    int frame = 0;
    void onUpdate(float dt) override {
        transform().setPosition(transform().position() + speed(frame++) * dt);
    }
};

struct Drop {
    // Gap between the underside of the box and the ground, not the height of the box's centre.
    float height;
    // Has to cover the fall and the settling: from 20 units the fall alone takes sqrt(2 * 20 /
    // 9.81), about 2.0 s of the 4 s allowed.
    float seconds;
};

class Landing : public PhysicsFixture, public testing::WithParamInterface<Drop> {};

TEST_P(Landing, ABoxDroppedFromAHeightComesToRestOnTheGround) {
    block("Ground", {0, -0.5f, 0}, {20, 1});
    // The ground's top is at y = 0 and the box is 1 unit high, so adding 0.5 puts its underside
    // exactly at the drop height. It comes to rest with its centre at 0.5.
    Object& box = dynamicBox("Box", {0, GetParam().height + 0.5f, 0});
    auto& l = log(box);
    run(GetParam().seconds);
    EXPECT_NEAR(box.transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(box.getComponent<RigidBody>()->velocity().y, 0.0f, 0.05f);
    // One enter for the whole landing, however many fixture contacts it made.
    EXPECT_EQ(journal, std::vector<std::string>{"Box:hit:Ground"});
    // An assert, because the lines below index the first collision.
    ASSERT_EQ(l.collisions.size(), 1u);
    EXPECT_GT(l.collisions[0].normal.y, 0.99f) << "normal points from the ground towards the box";
    // Impact speed is sqrt(2 * g * h). For a drop of 5 that is about 9.9, so the limit is -0.9 *
    // 9.9 + 0.5, about -8.4; the slack allows for stepping and drag.
    EXPECT_LT(l.collisions[0].relativeVelocity.y, -0.9f * std::sqrt(2 * 9.81f * GetParam().height) + 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Heights, Landing, testing::Values(Drop{1, 2}, Drop{5, 3}, Drop{20, 4}));

TEST_F(PhysicsFixture, DynamicBodiesWriteBackPositionAndRotationAboutZ) {
    Object& box = dynamicBox("Box", {0, 0, 3.0f});
    box.getComponent<RigidBody>()->setUseGravity(false);
    box.getComponent<RigidBody>()->setVelocity({2, 1, 50});  // z is ignored
    box.getComponent<RigidBody>()->setAngularVelocity(1.0f);
    run(1.0);
    glm::vec3 p = box.transform().position();
    EXPECT_NEAR(p.x, 2.0f, 0.05f);
    EXPECT_NEAR(p.y, 1.0f, 0.05f);
    EXPECT_FLOAT_EQ(p.z, 3.0f) << "depth is for looks and stays";
    EXPECT_EQ(box.getComponent<RigidBody>()->velocity().z, 0.0f);
    // The spin was set in radians per second, while Euler angles are in degrees: 0.95 rad is about
    // 54.4 degrees.
    EXPECT_NEAR(box.transform().eulerAngles().z, glm::degrees(0.95f), 3.0f);  // angular drag 0.05
}

TEST_F(PhysicsFixture, ForceModesChangeVelocityAsDocumented) {
    struct Case {
        ForceMode mode;
        // Force and Impulse are divided by the mass, Force and Acceleration are multiplied by the
        // 0.02 s step. The expected values are therefore 0.1, 0.2, 5 and 10.
        float expected;  // velocity x after one step, for a push of 10 on a 2 kg body
    } cases[] = {{ForceMode::Force, 10.0f / 2 * 0.02f},
                 {ForceMode::Acceleration, 10.0f * 0.02f},
                 {ForceMode::Impulse, 10.0f / 2},
                 {ForceMode::VelocityChange, 10.0f}};
    for (const auto& c : cases) {
        Object& o = dynamicBox("Body", {0, 0, 0});
        auto* rb = o.getComponent<RigidBody>();
        rb->setUseGravity(false);
        rb->setMass(2.0f);
        run(2.0 / 60.0);  // settle to a step boundary
        rb->addForce({10, 0, 0}, c.mode);
        // Frames are run until the step counter moves, because a single frame may hold no step. A
        // frame is shorter than a step, so exactly one step is measured.
        int before = static_cast<int>(world->stepCount());
        while (world->stepCount() == before) engine.frame();
        EXPECT_NEAR(rb->velocity().x, c.expected, 1e-3f) << static_cast<int>(c.mode);
        // The next case creates its body at the same origin, so this one has to be gone first or
        // the two would push each other apart.
        o.destroy();
        engine.frame();
    }
}

TEST_F(PhysicsFixture, ConstraintsHoldFrozenAxes) {
    block("Ground", {0, -0.5f, 0}, {20, 1});
    Object& x = dynamicBox("FrozenX", {0, 3, 0});
    // Only x and the rotation are frozen, so the sideways velocity must have no effect while
    // gravity still pulls the box down to the ground.
    x.getComponent<RigidBody>()->setConstraints(FreezePositionX | FreezeRotation);
    x.getComponent<RigidBody>()->setVelocity({5, 0, 0});
    Object& all = dynamicBox("FrozenAll", {4, 3, 0});
    all.getComponent<RigidBody>()->setConstraints(FreezeAll);
    run(1.5);
    EXPECT_NEAR(x.transform().position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(x.transform().position().y, 0.5f, 0.02f) << "still falls along y";
    EXPECT_NEAR(all.transform().position().y, 3.0f, 1e-4f);
    EXPECT_NEAR(all.transform().position().x, 4.0f, 1e-4f);
}

TEST_F(PhysicsFixture, KinematicBodyFollowsItsTransformAndCarriesABox) {
    Object& platform = make("Platform", {0, 0, 0});
    platform.addComponent<RigidBody>().setKinematic(true);
    platform.addComponent<BoxCollider>(glm::vec3(4, 0.5f, 1));
    // The platform's top is at 0.25 and half the box is 0.25, so contact is at 0.5. Starting at
    // 0.55 lets the box settle from a small gap instead of starting inside the platform.
    Object& box = dynamicBox("Box", {0, 0.55f, 0}, 0.5f);
    run(0.5);
    // Measured after settling, so that the later comparison shows only slip caused by the motion.
    const float startOffset = box.transform().position().x - platform.transform().position().x;
    // Moved once per frame, as a tween does: speeding up to 1.5 units/s over a second.
    auto& mover = platform.addComponent<FrameMover>();
    // The ramp keeps the acceleration low enough for friction to hold: frame 30 gives 0.75, and
    // from frame 60 on it stays at 1.5.
    mover.speed = [](int frame) { return glm::vec3(1.5f * std::min(1.0f, frame / 60.0f), 0, 0); };
    run(3.0);
    // Nobody set this velocity: it has to follow from the transform's movement, and friction needs
    // it to drag the box.
    EXPECT_NEAR(platform.getComponent<RigidBody>()->velocity().x, 1.5f, 0.3f);
    const float offset = box.transform().position().x - platform.transform().position().x;
    EXPECT_NEAR(offset, startOffset, 0.1f) << "friction carries the box along";
    EXPECT_NEAR(box.transform().position().y, 0.5f, 0.03f);
}

TEST_F(PhysicsFixture, ABoxAsleepOnAKinematicPlatformIsWokenWhenItMoves) {
    Object& platform = make("Platform", {0, 0, 0});
    platform.addComponent<RigidBody>().setKinematic(true);
    platform.addComponent<BoxCollider>(glm::vec3(4, 0.5f, 1));
    Object& box = dynamicBox("Box", {0, 0.55f, 0}, 0.5f);
    run(2.0);
    // A precondition: if the box were still awake, the rest of the test would say nothing about
    // waking.
    ASSERT_TRUE(box.getComponent<RigidBody>()->sleeping());
    auto& mover = platform.addComponent<FrameMover>();
    mover.speed = [](int) { return glm::vec3(0, 1, 0); };
    run(1.0);
    // The platform rises 1 unit. A box left asleep would stay behind, and the difference would
    // drop from 0.5 to about -0.5.
    EXPECT_NEAR(box.transform().position().y - platform.transform().position().y, 0.5f, 0.03f);
}

TEST_F(PhysicsFixture, ReparentedBodyRidesWithItsParentAndKeepsItsPlaceWhenDetached) {
    Object& carrier = make("Carrier", {0, 0, 0});
    carrier.addComponent<RigidBody>().setKinematic(true);
    carrier.addComponent<BoxCollider>(glm::vec3(4, 0.5f, 1));
    Object& box = dynamicBox("Box", {1, 0.55f, 0}, 0.5f);
    run(0.5);
    box.transform().setParent(&carrier.transform());
    // Read after the parent is set, so it is the place relative to the carrier that the loop has
    // to preserve.
    const glm::vec3 local = box.transform().localPosition();
    for (int i = 0; i < 90; ++i) {
        // Amounts to 2.4 units/s sideways at 60 frames per second, for a total of 3.6 across and
        // 0.9 up.
        carrier.transform().setPosition(carrier.transform().position() + glm::vec3(0.04f, 0.01f, 0));
        engine.frame();
        // No drift against the parent: the world step sees the same move the transform made.
        ASSERT_NEAR(box.transform().localPosition().x, local.x, 0.02f) << "frame " << i;
    }
    // This local hides the fixture's world pointer for the rest of the test.
    const glm::vec3 world = box.transform().position();
    box.transform().setParent(nullptr);
    EXPECT_NEAR(glm::length(box.transform().position() - world), 0.0f, 1e-4f);
    run(0.2);
    EXPECT_NEAR(box.transform().position().x, world.x, 0.05f);
}

TEST_F(PhysicsFixture, ObjectMovedByCodeTeleportsItsBody) {
    Object& box = dynamicBox("Box", {0, 5, 0});
    run(0.1);
    box.transform().setPosition({30, 5, 0});
    // Two frames last 0.033 s, which is enough for at least one 0.02 s step to pick up the new
    // transform.
    run(2.0 / 60.0);
    // Reads the body rather than the transform, which would show 30 even if physics had ignored
    // the move. Only x is compared, as gravity changes y.
    EXPECT_NEAR(box.getComponent<RigidBody>()->bodyPosition().x, 30.0f, 1e-3f);
}

TEST_F(PhysicsFixture, ChildCollidersBelongToTheNearestBodyAbove) {
    block("Ground", {0, -0.5f, 0}, {20, 1});
    Object& body = dynamicBox("Body", {0, 3, 0});
    Object& child = scene().createObject("Foot", &body);
    // The circle's centre is 1 below the body and its radius is 0.25, so the body rests at 1.25.
    // The body's own box ends at 0.75 and never reaches the ground.
    child.transform().setLocalPosition({0, -1, 0});
    auto& foot = child.addComponent<CircleCollider>(0.25f);
    run(2.0);
    EXPECT_EQ(foot.attachedRigidBody(), body.getComponent<RigidBody>());
    // Resting on the foot: its circle bottom (0.25 below the child's origin) sits on the ground.
    EXPECT_NEAR(body.transform().position().y, 1.25f, 0.05f);
}

TEST_F(PhysicsFixture, TerrainShapes) {
    // A chain drawn left to right is a floor; a concave outline is split and still solid.
    Object& floor = make("Floor", {0, 0, 0});
    floor.addComponent<EdgeChainCollider>(std::vector<glm::vec2>{{-10, 0}, {0, 0}, {10, 1}}, false);
    Object& u = make("U", {20, 0, 0});
    u.addComponent<PolygonCollider>(
        std::vector<glm::vec2>{{-3, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {-2, 1}, {-2, 3}, {-3, 3}});
    Object& onFloor = dynamicBox("OnFloor", {-5, 3, 0}, 0.5f);
    Object& inU = dynamicBox("InU", {20, 4, 0}, 0.5f);
    run(2.0);
    EXPECT_NEAR(onFloor.transform().position().y, 0.25f, 0.03f);
    // The inner floor is at y = 1, plus half the box 0.25. If the outline were filled to its
    // convex hull, the box would stop on the rim at 3.25 instead.
    EXPECT_NEAR(inU.transform().position().y, 1.25f, 0.03f) << "lands on the inner floor of the U";
}

TEST_F(PhysicsFixture, OneWayPlatformLetsThingsUpThroughAndHoldsThemFromAbove) {
    Object& shelf = block("Shelf", {0, 2, 0}, {4, 0.2f});
    shelf.getComponent<BoxCollider>()->setOneWay(true);
    Object& box = dynamicBox("Box", {0, 0, 0}, 0.5f);
    log(box);
    // A launch at 9 rises about 9 * 9 / (2 * 9.81) = 4.1, well past the resting height of 2.35,
    // and the box is back on the shelf after about 1.5 s of the 2 s run.
    box.getComponent<RigidBody>()->setVelocity({0, 9, 0});
    run(2.0);
    EXPECT_NEAR(box.transform().position().y, 2.1f + 0.25f, 0.03f) << "went up through, then landed on top";
    EXPECT_EQ(journal, std::vector<std::string>{"Box:hit:Shelf"}) << "passing through raises nothing";
}

TEST_F(PhysicsFixture, CapsuleStandsOnItsRoundEnd) {
    block("Ground", {0, -0.5f, 0}, {20, 1});
    Object& o = make("Capsule", {0, 2, 0});
    // Without frozen rotation the capsule could topple off its round end.
    o.addComponent<RigidBody>().setConstraints(FreezeRotation);
    o.addComponent<CapsuleCollider>(0.25f, 1.0f);
    log(o);
    run(2.0);
    // The height of 1.0 includes both round ends, so the centre rests 0.5 above the ground.
    EXPECT_NEAR(o.transform().position().y, 0.5f, 0.02f);
    EXPECT_EQ(journal, std::vector<std::string>{"Capsule:hit:Ground"});
}

TEST_F(PhysicsFixture, SwitchingBetweenDynamicAndKinematicKeepsTouchingContacts) {
    Object& zone = trigger("Zone", {0, 0.5f, 0}, {6, 3});
    // Only the zone writes to the journal. Contacts between the box and the ground do not appear
    // there and are covered by the pair count at the end.
    log(zone);
    block("Ground", {0, -0.5f, 0}, {20, 1});
    Object& box = dynamicBox("Box", {0, 0.5f, 0});
    run(0.5);
    // Drops the first enter, so that whatever is left comes from the two switches.
    journal.clear();
    auto* rb = box.getComponent<RigidBody>();
    rb->setKinematic(true);
    run(0.2);
    rb->setKinematic(false);
    run(0.2);
    // The zone never lost the box; the box's rest on the ground ended while it was kinematic
    // (kinematic bodies do not meet static ones) and began again.
    EXPECT_EQ(journal, (std::vector<std::string>{}));
    // One pair is the box with the zone, the other the box with the ground.
    EXPECT_EQ(world->contactPairCount(), 2);
}

}  // namespace
