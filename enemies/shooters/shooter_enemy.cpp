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

void ShooterEnemy::TiltAway() {
    const glm::quat facing = transform().localRotation();
    const float roll = glm::radians(static_cast<float>(directionForceDeath) * 45.0f);
    engine::WeakRef<engine::Object> self(&object());
    if (auto* tweens = engine::TweenManager::current())
        tweens
            ->value(0.0f, 1.0f, 0.3f,
                    [self, facing, roll](float t) {
                        if (engine::Object* o = self.get())
                            o->transform().setLocalRotation(facing *
                                                            glm::angleAxis(roll * t, glm::vec3(0, 0, 1)));
                    })
            .linkTo(object());
}

}  // namespace enemies
