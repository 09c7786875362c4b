// SPDX-License-Identifier: MIT
#include "enemies/shooters/mushroom_enemy.h"

#include "enemies/base/enemy_parts.h"
#include "enemies/shooters/mushroom_model.h"
#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "gameplay/layers/layers.h"

namespace enemies {

// Assembles a mushroom that shoots straight to one side and runs its volleys. Creation turns
// shootRight into the direction and uses it for the model and muzzle as well, so the side is fixed
// from then on. Starting sets the attack clocks and delays the first attack; Fire then puffs and
// shoots, while ShootAnim and Shoot raise and lower the animator's attack flag.
void MushroomEnemy::onCreate() {
    direction = {shootRight ? 1.0f : -1.0f, 0.0f, 0.0f};
    engine::Scene& scene = object().scene();
    object().setTag("Enemies");
    object().setLayer(gameplay::Layers::Shootable);
    // Raised by half its height so that the box stands on the object's origin instead of being
    // centred on it.
    object()
        .addComponent<engine::BoxCollider>(glm::vec3(0.9f, MushroomModel::kHeight, 0.8f))
        .setCenter({0.0f, MushroomModel::kHeight * 0.5f, 0.0f});
    engine::Object& model = MushroomModel::build(scene, object(), shootRight);
    look = model.getComponentInChildren<engine::MeshRenderer>();
    auto& animator = object().addComponent<engine::Animator>();
    animator.setController(MushroomModel::animator());
    anim = &animator;
    engine::Object& muzzle = scene.createObject("bulletPosition", &object());
    muzzle.transform().setLocalPosition(MushroomModel::mouth(shootRight));
    bulletPosition = &muzzle;
    // A child of the muzzle, so the puff appears where the shots leave on either side.
    engine::Object& puff = scene.createObject("shootFx", &muzzle);
    // 120 particles a second for 0.1 s make about 12 a puff, half the limit of 24.
    shootFx = &puff.addComponent<engine::ParticleSystem>(engine::ParticleSettings{
        .maxParticles = 24,
        .playOnAwake = false,
        .looping = false,
        .duration = 0.1f,
        .rateOverTime = 120.0f,
        .startLifetime = {0.2f, 0.4f},
        .startSpeed = {1.0f, 2.5f},
        .startSize = {0.1f, 0.2f},
        .startColor = {2.2f, 1.4f, 0.5f, 1},
        .startColor2 = {1.0f, 0.9f, 0.7f, 1},
        .drag = 3.0f,
        .shape = engine::ParticleSettings::Shape::Sphere,
        .shapeRadius = 0.08f,
    });
    EnemyParts::aimMarker(scene, *this, {0.0f, MushroomModel::kHeight * 0.55f, 0.0f});
    EnemyParts::dissolve(scene, *this, model, {0.0f, MushroomModel::kHeight * 0.5f, 0.0f});
    EnemyParts::hitFlash(*this, model);
}

void MushroomEnemy::onStart() {
    timeAttack = timeDelay = timeAttackD;
    // Mushrooms given different delays fire out of step even when their periods are equal.
    invoke(timeStartAttack, [this] { StartAttack(); });
}

void MushroomEnemy::Fire() {
    // Plays once per volley, whatever bulletCount is.
    if (engine::ParticleSystem* fx = shootFx.get()) fx->play();
    for (int i = 0; i < bulletCount; ++i) ShootLine(kBullet, bulletPosition.get(), direction);
}

void MushroomEnemy::Death() {
    // Stops the clips before the base class carries out the death, so they do not work against the
    // tilt.
    if (engine::Animator* a = anim.get()) a->setEnabled(false);
    EnemyBase::Death();
}

void MushroomEnemy::DeathAnim() {
    TiltAway();
}

void MushroomEnemy::TakeDameAnim() {
    if (engine::Animator* a = anim.get()) a->setTrigger("Hit");
}

void MushroomEnemy::ShootAnim() {
    // The flag stays up until Shoot lowers it, so the two calls belong in pairs.
    if (engine::Animator* a = anim.get()) a->setBool("attack", true);
}

void MushroomEnemy::Shoot() {
    if (engine::Animator* a = anim.get()) a->setBool("attack", false);
}

}  // namespace enemies
