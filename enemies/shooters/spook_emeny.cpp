// SPDX-License-Identifier: MIT
#include "enemies/shooters/spook_emeny.h"

#include "enemies/base/enemy_parts.h"
#include "enemies/base/heart_bar_view.h"
#include "enemies/projectiles/bullet_spook.h"
#include "enemies/shooters/spook_model.h"
#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/layers/layers.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/content/content_mgr.h"

namespace enemies {

// Assembles a hovering enemy and fires its fans of shots. onCreate fills the weak references that
// the base class works through: `look` decides isVisible, `anim` receives the "attack" bool and
// `bulletPosition` is where shots appear. onStart then sets the period and starts the routine,
// which reaches Shoot() through Fire().
void SpookEmeny::onCreate() {
    engine::Scene& scene = object().scene();
    object().setTag("Enemies");
    object().setLayer(gameplay::Layers::Shootable);
    engine::RigidBody::Settings s;
    s.constraints = engine::FreezeAll;
    s.mass = 2.0f;
    object().addComponent<engine::RigidBody>(s);
    object().addComponent<engine::CircleCollider>(0.45f);
    engine::Object& model = SpookModel::build(scene, object());
    look = model.getComponentInChildren<engine::MeshRenderer>();
    auto& animator = object().addComponent<engine::Animator>();
    animator.setController(SpookModel::animator());
    anim = &animator;
    engine::Object& muzzle = scene.createObject("bulletPosition", &object());
    muzzle.transform().setLocalPosition({0.0f, -0.55f, 0.0f});
    bulletPosition = &muzzle;
    EnemyParts::aimMarker(scene, *this, {0.0f, 0.0f, 0.0f});
    HeartBarView::build(scene, object(), {0.0f, 0.8f, 0.0f}, *this);
    EnemyParts::dissolve(scene, *this, model, {0.0f, 0.0f, 0.0f});
    EnemyParts::hitFlash(*this, model);
}

void SpookEmeny::onStart() {
    // Must come before StartAttack(), whose routine waits timeDelay before each wind-up; 2.5 gives
    // a fan every 2.8 s.
    timeAttack = timeDelay = minTimeAttack;
    EnemyBase::onStart();
    StartAttack();
}

void SpookEmeny::Shoot() {
    // The routine tests isDeath only at the top of its loop, so a death during a wait still leads
    // here.
    if (isDeath) return;
    if (isVisible)
        if (auto* audio = toolkit::AudioManager::Instance()) audio->Shot("spookAttack");
    auto* content = toolkit::ContentMgr::Instance();
    engine::Object* muzzle = bulletPosition.get();
    if (!content || !muzzle) return;
    // Each shot is fetched separately, so a null from GetItem loses that shot and not the rest of
    // the fan.
    for (float angle : kFan)
        if (engine::Object* shot = content->GetItem(kBullet, muzzle->transform().position()))
            if (auto* b = shot->getComponent<BulletSpook>()) b->AddEulerAnglesBullet(angle);
}

void SpookEmeny::TakeDame() {
    // A disabled animator leaves its system and stops rewriting the body's pose while the base
    // class handles the death.
    if (heart <= 0)
        if (engine::Animator* a = anim.get()) a->setEnabled(false);
    EnemyBase::TakeDame();
}

}  // namespace enemies
