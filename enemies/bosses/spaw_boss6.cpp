// SPDX-License-Identifier: MIT
#include "enemies/bosses/spaw_boss6.h"

#include <cmath>

#include "enemies/bosses/boss6.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "gameplay/camera/camera_shake.h"
#include "gameplay/player/player.h"
#include "toolkit/audio/audio_manager.h"

namespace enemies {

// Holds a dormant boss until the hero is near enough, then plays its entrance once. onUpdate()
// polls until `begun` is set, and Entrance() then times the animation, the roar and the waking of
// the collider and the boss.
void SpawBoss6::onUpdate(float) {
    if (begun) return;
    if (wakeDistance > 0.0f) {
        // No hero yet counts as too far, so the check simply runs again next frame.
        const auto* hero = engine().findFirst<gameplay::Player>();
        if (!hero || std::abs(hero->transform().position().x - transform().position().x) > wakeDistance)
            return;
    }
    begun = true;
    startRoutine(Entrance());
}

engine::Routine SpawBoss6::Entrance() {
    co_await engine::wait(kBeforeSpawn);
    if (engine::Animator* a = anim.get()) a->setTrigger("Spawn");
    co_await engine::wait(kRoar);
    if (auto* audio = toolkit::AudioManager::Instance()) audio->Shot("boss6Spaw");
    // The ground trembles as it rises.
    if (auto* shake = gameplay::CameraShake::Instance()) shake->Shakedown(1.2f, 0.06f);
    // The roar's 0.3 s is taken off, leaving 2.2 s, so the boss wakes 5.5 s after the entrance
    // begins.
    co_await engine::wait(kRise - kRoar);
    if (engine::Collider* c = bossCol.get()) c->setEnabled(true);
    if (Boss6* b = boss6.get()) b->setEnabled(true);
    awake = true;
}

}  // namespace enemies
