// SPDX-License-Identifier: MIT
#include "hazards/fields/arena_effector3d.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "hazards/fields/field_models.h"

namespace hazards {

// Builds a trigger zone with vents and rising motes, and pushes a body inside it. onTriggerEnter
// remembers the body and onTriggerStay acts on that one, whichever collider the call is for.
void ArenaEffector3D::onCreate() {
    // The map fields win: a direction set before creation is overwritten.
    direction = {directionX, directionY, 0.0f};
    const glm::vec2 size = mapSize({2.0f, 4.0f});
    object().addComponent<engine::BoxCollider>(glm::vec3(size, 1.0f)).setTrigger(true);
    buildModel("Vents", FieldModels::vents(size.x)).transform().setLocalPosition({0, -size.y * 0.5f, 0});
    engine::Object& motes = object().scene().createObject("Updraft", &object());
    motes.transform().setLocalPosition({0, -size.y * 0.5f + 0.2f, 0});
    // Lifetime scales with height so that the motes cross roughly the whole field: 4 units high
    // gives 1 to 1.33 s at 3 to 4 units/s.
    motes.addComponent<engine::ParticleSystem>(engine::ParticleSettings{
        .maxParticles = 64,
        .rateOverTime = 6.0f * size.x,
        .startLifetime = {size.y / 4.0f, size.y / 3.0f},
        .startSpeed = {3.0f, 4.0f},
        .startSize = {0.06f, 0.14f},
        .startColor = {0.5f, 1.0f, 0.9f, 1.0f},
        .startColor2 = {0.85f, 1.0f, 1.0f, 1.0f},
        .shape = engine::ParticleSettings::Shape::Box,
        .coneAngle = 2.0f,
        .boxSize = {size.x * 0.9f, 0.1f, 0.5f},
    });
}

void ArenaEffector3D::onTriggerEnter(engine::Collider& other) {
    otherRig = other.attachedRigidBody();
}

void ArenaEffector3D::onTriggerStay(engine::Collider&) {
    engine::RigidBody* body = otherRig.get();
    if (!body) return;
    const float dt = engine().time().fixedDeltaTime();
    // For a body at rest, a push of 4000 and a step of 0.02 s give a force of 80.
    body->addForce((body->velocity() + direction) * dt, engine::ForceMode::Force);
    glm::vec3 v = body->velocity();
    // The cap works both ways: with a force of 8, a fall at -12 is slowed to -8.
    v.y = std::clamp(v.y, -force, force);
    body->setVelocity(v);
}

}  // namespace hazards
