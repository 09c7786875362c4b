// SPDX-License-Identifier: MIT
#include "enemies/projectiles/projectile_contact.h"

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "toolkit/content/content_mgr.h"

namespace enemies {

// Settles for the enemy shots what ends them, whether they are seen and how they leave play,
// keeping no state.
bool ProjectileContact::Stops(const engine::Collider& other) {
    return !other.isTrigger() || other.object().compareTag("Player");
}

bool ProjectileContact::Seen(const engine::Renderer* look) {
    return look && look->isVisible();
}

// Despawns only what the pool counts as spawned; a shot from elsewhere is switched off instead.
void ProjectileContact::GiveBack(engine::Object& shot) {
    auto* content = toolkit::ContentMgr::Instance();
    if (content && content->pool().isSpawned(shot))
        content->Despaw(&shot);
    else
        shot.setActive(false);
}

}  // namespace enemies
