// SPDX-License-Identifier: MIT
// A force field pushes only the body that entered it last, and holds its vertical speed within
// the cap.
#include "hazards/fields/arena_effector3d.h"

#include <gtest/gtest.h>

#include "engine/core/build_scope.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/layers/layers.h"
#include "gameplay/level/map_shape.h"

namespace {

// The field is 6 wide and 20 high around the origin. One body starts inside it and the other waits
// at x = 20, so the test controls the order in which they enter.
TEST(ForceField, OnlyTheLastBodyInIsPushedAndItsRiseIsCapped) {
    engine::Engine e;
    e.time().setDeterministic(true);
    e.addSystem<engine::PhysicsWorld>(gameplay::Layers::matrix());
    e.scenes().setBuildList({{"Field", nullptr}});
    e.scenes().loadNow(0);
    engine::Scene& s = e.scenes().active();
    engine::RigidBody* first = nullptr;
    engine::RigidBody* second = nullptr;
    {
        engine::BuildScope scope(e);
        engine::Object& field = s.createObject("Field");
        field.transform().setPosition({0, 0, 0});
        field.addComponent<gameplay::MapShape>().size = {6, 20};
        auto& f = field.addComponent<hazards::ArenaEffector3D>();
        f.force = 5.0f;
        auto body = [&](float x, float y) {
            engine::Object& o = s.createObject("Body");
            o.transform().setPosition({x, y, 0});
            engine::RigidBody::Settings st;
            // With gravity off, a change in vertical speed can be put down to the field.
            st.useGravity = false;
            auto& rb = o.addComponent<engine::RigidBody>(st);
            o.addComponent<engine::BoxCollider>(glm::vec3(0.5f));
            return &rb;
        };
        first = body(-1, -5);
        second = body(20, 0);
    }
    e.run(0.2);  // the first is pushed; the second waits outside
    EXPECT_GT(first->velocity().y, 0.5f);
    second->transform().setPosition({1, 0, 0});
    // The body has been resting outside and is moved by hand, so it is woken to make sure physics
    // steps it and sees the entry.
    second->wakeUp();
    e.run(0.1);  // it entered last
    // Read after the second body has entered, so from here on the first should keep its speed,
    // neither gaining nor losing any.
    const float firstRise = first->velocity().y;
    const float y0 = second->transform().position().y;
    e.run(0.5);
    EXPECT_NEAR(first->velocity().y, firstRise, 0.01f) << "the first body is pushed no more";
    EXPECT_GT(second->transform().position().y, y0 + 0.5f) << "the last body in is pushed up";
    // The limit works out as 5 + 4000 x 0.02 x 0.02 = 5 + 1.6, plus 0.01 of tolerance, so 6.61.
    EXPECT_LE(second->velocity().y, 5.0f + 4000.0f * 0.02f * 0.02f + 0.01f) << "its rise is capped";
}

}  // namespace
