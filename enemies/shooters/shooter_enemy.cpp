// SPDX-License-Identifier: MIT
#include "enemies/shooters/shooter_enemy.h"

#include "enemies/projectiles/projectile_templates.h"
#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween_manager.h"

namespace enemies {

void ShooterEnemy::StartAttack() {
    ProjectileTemplates::Prewarm();
    startRoutine(EnemyAttack());
}

void ShooterEnemy::onUpdate(float) {
    isVisible = look && look->isVisible();
}

// One routine loops for the whole life: a volley costs no new routine.
engine::Routine ShooterEnemy::EnemyAttack() {
    while (!isDeath) {
        co_await engine::wait(timeDelay);
        if (engine::Animator* a = anim.get()) a->setBool("attack", true);
        co_await engine::wait(kWindUp);
        Fire();
        if (engine::Animator* a = anim.get()) a->setBool("attack", false);
    }
}

}  // namespace enemies
