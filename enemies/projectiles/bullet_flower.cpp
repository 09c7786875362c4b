// SPDX-License-Identifier: MIT
#include "enemies/projectiles/bullet_flower.h"

#include "enemies/projectiles/projectile_contact.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/content/content_mgr.h"

namespace enemies {

// Handles a shot that the physics body carries: it is held still when enabled, released by
// AddForceBullet, and frozen and given back on a contact that stops it. The launch has to follow
// the enabling, because onEnable clears the velocity and locks the body again.
void BulletFlower::onEnable() {
    // A reused shot waits where it was put until it is launched.
    if (engine::RigidBody* body = rig.get()) {
        body->setConstraints(engine::FreezeAll);
        body->setVelocity(glm::vec3(0.0f));
    }
}

void BulletFlower::AddForceBullet(const glm::vec3& force) {
    engine::RigidBody* body = rig.get();
    if (!body) return;
    body->setConstraints(engine::ConstraintNone);
    // The force is added directly as velocity, without mass or time: from rest, (2, 5, 0) launches
    // at just that speed, and a second call would add to it.
    body->setVelocity(body->velocity() + force);
    body->wakeUp();
}

void BulletFlower::onUpdate(float) {
    isVisible = ProjectileContact::Seen(look.get());
    // A shot that meets nothing on its way down is returned here.
    if (transform().position().y < ProjectileContact::kLostBelow) ProjectileContact::GiveBack(object());
}

void BulletFlower::onTriggerEnter(engine::Collider& other) {
    if (!ProjectileContact::Stops(other)) return;
    if (isVisible)
        if (auto* audio = toolkit::AudioManager::Instance()) audio->Shot(nameAudio);
    if (engine::RigidBody* body = rig.get()) body->setConstraints(engine::FreezeAll);
    // The effect is placed before the shot is given back, while its position is still the point of
    // impact.
    if (auto* content = toolkit::ContentMgr::Instance()) content->GetItem(nameEffect, transform().position());
    ProjectileContact::GiveBack(object());
}

}  // namespace enemies
