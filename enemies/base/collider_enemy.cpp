// SPDX-License-Identifier: MIT
#include "enemies/base/collider_enemy.h"

#include "enemies/base/enemy_base.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace enemies {

void ColliderEnemy::onCreate() {
    if (object().getComponent<engine::RigidBody>()) return;
    object().addComponent<engine::RigidBody>().setKinematic(true);
    for (const auto& c : object().components())
        if (auto* col = dynamic_cast<engine::Collider*>(c.get())) col->refresh();
}

void ColliderEnemy::onTriggerEnter(engine::Collider& other) {
    hit(other.object());
}

void ColliderEnemy::onCollisionEnter(const engine::Collision& c) {
    if (c.object) hit(*c.object);
}

// The limb stays on its own layer after the enemy dies, so the enemy's death is checked here:
// a dead enemy must not die and pay again through its limbs.
void ColliderEnemy::hit(engine::Object& other) {
    if (!other.compareTag("Bullet")) return;
    EnemyBase* enemy = enemyBase.get();
    if (!enemy || enemy->isDeath) return;
    enemy->Dame();
}

}  // namespace enemies
