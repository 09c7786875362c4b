// SPDX-License-Identifier: MIT
#include "hazards/falling/falling_item.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/layers/layers.h"
#include "hazards/falling/falling_models.h"
#include "toolkit/events/event_dispatcher.h"

namespace hazards {

// Builds a loose floor that rests as a kinematic body and becomes a dynamic one when touched. A
// touch starts the shake and a delayed StartFalling; onUpdate then stops the body once it is far
// below, and a Revivel event brings it back through ResetObj. isFalling is the state these share:
// it stays set after the body has stopped, so only a reset allows another drop.
void FallingItem::onCreate() {
    const glm::vec2 size = mapSize({2.0f, 0.5f});
    object().setLayer(gameplay::Layers::Ground);
    engine::RigidBody::Settings s;
    s.kinematic = true;
    s.useGravity = false;
    s.mass = 20.0f;  // heavy: the hero standing on it does not push it down faster than it falls
    rig = &object().addComponent<engine::RigidBody>(s);
    // A little narrower than drawn, so that a floor laid flush between two walls drops freely.
    object().addComponent<engine::BoxCollider>(glm::vec3(size.x - 0.06f, size.y, 1.0f));
    buildModel("Planks", FallingModels::planks(size));
}

void FallingItem::onStart() {
    startTrans = transform().position();
}

void FallingItem::onEnable() {
    // Listening lasts only while enabled; onDisable removes the same object and method pair.
    toolkit::EventDispatcher::RegisterListener(toolkit::EventID::Revivel,
                                               toolkit::bind(*this, &FallingItem::OnRevivel));
}

void FallingItem::onDisable() {
    toolkit::EventDispatcher::RemoveListener(toolkit::EventID::Revivel,
                                             toolkit::bind(*this, &FallingItem::OnRevivel));
}

void FallingItem::OnRevivel(engine::Component*, const toolkit::EventParam&) {
    ResetObj();
}

void FallingItem::onUpdate(float dt) {
    if (animOn) {
        // The idle sway: a slow creak that tells a loose floor from the ground.
        sway_ += dt;
        // Only the model tilts, by up to 1.2 degrees over about 3.7 s; the collider stays level.
        if (engine::Object* m = model())
            m->transform().setLocalEulerAngles({0, 0, std::sin(sway_ * 1.7f) * 1.2f});
    }
    if (!isFalling) return;
    engine::RigidBody* body = rig.get();
    // A floor that started at y = 3 stops below -37. The kinematic test makes this happen once per
    // drop.
    if (body && !body->isKinematic() && transform().position().y < startTrans.y - kFallOut) {
        body->setVelocity(glm::vec3(0.0f));
        body->setKinematic(true);
        body->setUseGravity(false);
    }
}

void FallingItem::touched(const engine::Object& other) {
    if (!other.compareTag("Player") && !other.compareTag("Box")) return;
    // The shake lasts 0.3 s, 0.1 s beyond the delay, so it carries on into the start of the drop.
    if (!isFalling) windUp(kDelay + 0.1f, 0.05f);
    // Each touch queues its own call, but the first to run sets isFalling and the later ones
    // return at once.
    invoke(kDelay, [this] { StartFalling(); });
}

void FallingItem::onCollisionEnter(const engine::Collision& c) {
    if (c.object) touched(*c.object);
}

void FallingItem::onTriggerEnter(engine::Collider& other) {
    touched(other.object());
}

void FallingItem::StartFalling() {
    if (isFalling) return;
    isFalling = true;
    animOn = false;
    if (engine::RigidBody* body = rig.get()) {
        body->setKinematic(false);
        body->setUseGravity(true);
        // A body that has been resting may be asleep and would not notice gravity by itself.
        body->wakeUp();
    }
}

void FallingItem::ResetObj() {
    if (!canReset) return;
    animOn = true;
    isFalling = false;
    // Drops still queued from earlier touches must go, or the restored floor would fall again
    // without a new touch.
    cancelAllInvokes();
    if (engine::RigidBody* body = rig.get()) {
        body->setKinematic(true);
        body->setUseGravity(false);
        body->setVelocity(glm::vec3(0.0f));
        body->setAngularVelocity(0.0f);
    }
    transform().setPosition(startTrans);
    transform().setLocalEulerAngles(glm::vec3(0.0f));
}

}  // namespace hazards
