// SPDX-License-Identifier: MIT
#include "gameplay/pickups/cage.h"

#include "data/progress/gamedata.h"
#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "gameplay/level/game_manager.h"
#include "gameplay/pickups/pickup_models.h"
#include "services/boot/load_scene_manager.h"
#include "toolkit/audio/audio_manager.h"

namespace gameplay {

// Builds a shootable cage from the parts PickupModels returns, counts hits down in TakeDame and,
// on the last one, starts a timed routine in which the freed character cheers and then vanishes.
// The parts are kept as weak references, so each use first checks that the object still exists.
// The heart bar, the trigger handling and the spirit's target entry come from RewardTarget, whose
// onStart is skipped when the cage hides itself.
void Cage::onCreate() {
    PickupModels::Cage parts = PickupModels::cage(object().scene(), object(), id);
    cageObj = parts.bars;
    anim = parts.animator;
    destroyCageParticle = parts.breakFx;
    TeleParticle = parts.teleFx;
    buildShootable({1.3f, 1.7f, 1.0f}, {0.0f, 0.85f, 0.0f}, {0.0f, 0.8f, 0.0f}, {0.0f, 2.05f, 0.0f});
}

void Cage::onStart() {
    // Set before the frontier check, so a hidden cage leaves its id behind too: level 3 with
    // frontier 5 hides, but idSkinRescue is set.
    GameManager::idSkinRescue = id;
    const int level = services::LoadSceneManager::LevelOfBuildIndex(object().scene().buildIndex());
    const data::Gamedata* gd = data::Gamedata::I();
    if (gd && !ShowsOn(level, gd->CurrentLevel())) {
        object().setActive(false);
        return;
    }
    RewardTarget::onStart();
}

void Cage::TakeDame() {
    heart -= 1;
    HeartBar();
    if (heart > 0) return;
    if (engine::Object* bg = heartBarBG.get()) bg->setActive(false);
    if (engine::Collider* c = box.get()) c->setEnabled(false);
    isDeath = true;
    if (engine::ParticleSystem* p = destroyCageParticle.get()) p->play();
    if (engine::Object* bars = cageObj.get()) bars->setActive(false);
    if (auto* audio = toolkit::AudioManager::Instance()) audio->Shot("bulletExp");
    startRoutine(Rescue());
}

engine::Routine Cage::Rescue() {
    co_await engine::wait(kCheerAfter);
    if (engine::Animator* a = anim.get()) a->setBool("Rescue", true);
    co_await engine::wait(kTeleportAfter);
    if (engine::ParticleSystem* p = TeleParticle.get()) p->play();
    // The animator sits on the character's own object, so this hides the character while the
    // teleport effect, a child of the cage, plays on.
    if (engine::Animator* a = anim.get()) a->object().setActive(false);
}

}  // namespace gameplay
