// SPDX-License-Identifier: MIT
#include "enemies/shooters/flower_enemy.h"

#include "enemies/base/enemy_parts.h"
#include "enemies/base/heart_bar_view.h"
#include "enemies/shooters/flower_model.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/layers/layers.h"
#include "toolkit/audio/audio_manager.h"

namespace enemies {

// Assembles a rooted thrower and runs its volleys. Creation copies the lob speeds into the force
// range and picks the side to face from it, so changing the lob fields later has no effect.
// Starting sets the period and begins the attack; Fire then throws the seeds from the muzzle,
// while ShootAnim and Shoot raise and lower the flag that drives wind-up and spit.
void FlowerEnemy::onCreate() {
    forceMin = {lobMinX, lobUp, 0.0f};
    forceMax = {lobMaxX, lobUp, 0.0f};
    engine::Scene& scene = object().scene();
    object().setTag("Enemies");
    object().setLayer(gameplay::Layers::Shootable);
    engine::RigidBody::Settings s;
    s.constraints = engine::FreezeAll;
    s.mass = 3.0f;
    object().addComponent<engine::RigidBody>(s);
    object()
        .addComponent<engine::BoxCollider>(glm::vec3(0.7f, FlowerModel::kHeight, 0.6f))
        .setCenter({0.0f, FlowerModel::kHeight * 0.5f, 0.0f});
    // It leans towards the side it throws at.
    const bool throwsRight = forceMin.x + forceMax.x > 0.0f;
    // The defaults add up to −4 + −2 = −6, so the flower faces left; a range centred on 0 also
    // counts as left.
    engine::Object& model = FlowerModel::build(scene, object(), throwsRight);
    look = model.getComponentInChildren<engine::MeshRenderer>();
    auto& animator = object().addComponent<engine::Animator>();
    animator.setController(FlowerModel::animator(throwsRight));
    anim = &animator;
    engine::Object& muzzle = scene.createObject("bulletPosition", &object());
    muzzle.transform().setLocalPosition(FlowerModel::mouth(throwsRight));
    bulletPosition = &muzzle;
    EnemyParts::aimMarker(scene, *this, {0.0f, FlowerModel::kHeight * 0.6f, 0.0f});
    HeartBarView::build(scene, object(), {0.0f, FlowerModel::kHeight + 0.35f, 0.0f}, *this);
    EnemyParts::dissolve(scene, *this, model, {0.0f, FlowerModel::kHeight * 0.6f, 0.0f});
    EnemyParts::hitFlash(*this, model);
}

void FlowerEnemy::onStart() {
    // Set before StartAttack, so the first cycle already uses this flower's period.
    timeAttack = timeDelay = minTimeAttack;
    EnemyBase::onStart();
    StartAttack();
}

// Seeds differ only in x, drawn from the range with both ends included. With the defaults they
// rise equally fast at 6 but drift left at 2 to 4, so they spread out along the ground.
void FlowerEnemy::Fire() {
    if (isVisible)
        if (auto* audio = toolkit::AudioManager::Instance()) audio->Shot("boss2Shoot");
    auto& random = engine().random();
    for (int i = 0; i < bulletCount; ++i) {
        const float x = random.floatInclusive(forceMin.x, forceMax.x);
        ShootParabol(kBullet, bulletPosition.get(), {x, forceMin.y, 0.0f});
    }
}

void FlowerEnemy::Death() {
    // Stops the clips first, so idle sway or an attack does not go on moving the head during the
    // death.
    if (engine::Animator* a = anim.get()) a->setEnabled(false);
    EnemyBase::Death();
}

void FlowerEnemy::DeathAnim() {
    TiltAway();
}

void FlowerEnemy::ShootAnim() {
    if (engine::Animator* a = anim.get()) a->setBool("attack", true);
}

// Lowering the flag is what releases the spit; until then the head stays reared back.
void FlowerEnemy::Shoot() {
    if (engine::Animator* a = anim.get()) a->setBool("attack", false);
}

}  // namespace enemies
