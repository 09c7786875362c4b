// SPDX-License-Identifier: MIT
#include "hazards/movers/set_parent.h"

#include "engine/core/object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/layers/layers.h"
#include "hazards/movers/mover_models.h"

namespace hazards {

namespace {

// Carries what lands on a platform by making it a child of the platform's transform, and frees it
// when contact ends. Both collision handlers find the rider through riderOf, which prefers the
// object owning the rigid body, so a touch by a collider on a child object still moves the whole
// body.
engine::Object* riderOf(const engine::Collision& c) {
    if (!c.collider) return c.object;
    if (engine::RigidBody* body = c.collider->attachedRigidBody()) return &body->object();
    return c.object;
}

}  // namespace

void SetParent::onCreate() {
    const glm::vec2 size = mapSize({2.0f, 0.4f});
    object().setLayer(gameplay::Layers::Ground);
    engine::RigidBody::Settings s;
    // Kinematic, so the weight of its riders does not push the platform down.
    s.kinematic = true;
    s.useGravity = false;
    object().addComponent<engine::RigidBody>(s);
    object().addComponent<engine::BoxCollider>(glm::vec3(size, 1.0f));
    buildModel("Platform", MoverModels::platform(size, false));
}

void SetParent::onCollisionEnter(const engine::Collision& c) {
    engine::Object* rider = riderOf(c);
    // Only what stands free: a box the hero holds stays in his hands.
    if (!rider || rider->transform().parent() || !rider->getComponent<engine::RigidBody>()) return;
    rider->transform().setParent(&transform(), true);
}

void SetParent::onCollisionExit(const engine::Collision& c) {
    engine::Object* rider = riderOf(c);
    // Frees only a rider still attached here; one that has meanwhile been given another parent
    // keeps it.
    if (rider && rider->transform().parent() == &transform()) rider->transform().setParent(nullptr, true);
}

}  // namespace hazards
