// SPDX-License-Identifier: MIT
#include "enemies/projectiles/bullet_direction.h"

#include "enemies/projectiles/projectile_contact.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/content/content_mgr.h"

namespace enemies {

// Moves a shot by its transform each frame and returns it to the pool on a contact that stops it
// or once it drops below a set height. onUpdate refreshes isVisible, which onTriggerEnter reads to
// decide on the sound.
void BulletDirection::onUpdate(float dt) {
    isVisible = ProjectileContact::Seen(look.get());
    // onEnable zeroes the direction, so AddDirection has to come after enabling or the shot stands
    // still.
    const glm::vec3 step = transform().rotation() * (direction * speed * dt);
    transform().setPosition(transform().position() + step);
    if (transform().position().y < ProjectileContact::kLostBelow) ProjectileContact::GiveBack(object());
}

void BulletDirection::onTriggerEnter(engine::Collider& other) {
    if (!ProjectileContact::Stops(other)) return;
    if (isVisible)
        if (auto* audio = toolkit::AudioManager::Instance()) audio->Shot(audioName);
    if (auto* content = toolkit::ContentMgr::Instance()) content->GetItem(effectHit, transform().position());
    ProjectileContact::GiveBack(object());
}

}  // namespace enemies
