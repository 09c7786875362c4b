// SPDX-License-Identifier: MIT
#include "enemies/projectiles/bullet_spook.h"

#include <glm/gtc/quaternion.hpp>

#include "enemies/projectiles/projectile_contact.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/content/content_mgr.h"

namespace enemies {

// Holds a shot still until it is aimed, then keeps it at one speed in the x-y plane until a
// contact or a fall below the map ends it. Enabling clears the launch flag and velocity, which a
// reused object would otherwise carry over from its last flight, so aiming has to come after
// enabling. The physics step reads the direction back from the rotation.
void BulletSpook::onEnable() {
    isShoot = false;
    if (engine::RigidBody* body = rb.get()) body->setVelocity(glm::vec3(0.0f));
}

void BulletSpook::AddEulerAnglesBullet(float eulerAnglesX) {
    // Euler angles applied z, then x, then y (the editor's order).
    const glm::vec3 r = glm::radians(glm::vec3(eulerAnglesX, -90.0f, -90.0f));
    // The rightmost factor acts first: z leaves the forward axis (0, 0, 1) alone, x tilts it to
    // (0, −sin x, cos x), and y turns that to (−cos x, −sin x, 0).
    const glm::quat q = glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
                        glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    transform().setRotation(q);
    isShoot = true;
    // Gives the shot its velocity at once instead of leaving it still until the next physics step.
    onFixedUpdate(0.0f);
}

glm::vec3 BulletSpook::Forward() const {
    return transform().rotation() * glm::vec3(0, 0, 1);
}

void BulletSpook::onUpdate(float) {
    isVisible = ProjectileContact::Seen(look.get());
    if (transform().position().y < ProjectileContact::kLostBelow) ProjectileContact::GiveBack(object());
}

void BulletSpook::onFixedUpdate(float) {
    if (!isShoot || speed == 0.0f) return;
    glm::vec3 v = Forward() * speed;
    // Drops the small depth error that rounding leaves in the rotation, which would drift the shot
    // out of the plane.
    v.z = 0.0f;
    if (engine::RigidBody* body = rb.get()) {
        body->setVelocity(v);
        body->wakeUp();
    }
}

void BulletSpook::onTriggerEnter(engine::Collider& other) {
    if (!ProjectileContact::Stops(other)) return;
    if (isVisible)
        if (auto* audio = toolkit::AudioManager::Instance()) audio->Shot("bulletSpook");
    if (auto* content = toolkit::ContentMgr::Instance()) content->GetItem(kHitFx, transform().position());
    ProjectileContact::GiveBack(object());
}

}  // namespace enemies
