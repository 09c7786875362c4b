// SPDX-License-Identifier: MIT
#include "enemies/common/bee_fly_enemy.h"

#include "enemies/base/dissolve_sphere.h"
#include "enemies/base/enemy_parts.h"
#include "enemies/base/heart_bar_view.h"
#include "enemies/common/bee_model.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tween_manager.h"
#include "gameplay/layers/layers.h"

namespace enemies {

// Assembles a bee that patrols on one axis and runs it from creation to death. onCreate attaches
// the body, collider, model and animator and keeps a reference to the animator in anim, which
// Death uses to stop the wings. The moveX flag is read again at each stage: it picks the frozen
// axis, the patrol step, the side of the bar that is updated and whether the dead bee drops. It
// therefore has to be set before onCreate and left alone afterwards.
void BeeFlyEnemy::onCreate() {
    engine::Scene& scene = object().scene();
    object().setTag("Enemies");
    object().setLayer(gameplay::Layers::Shootable);
    engine::RigidBody::Settings s;
    s.useGravity = false;
    s.mass = 4.0f;  // heavy enough that the hero bumping into it barely moves it
    // The axis it does not patrol is frozen, so a bump cannot push the bee off its line: with
    // moveX true, y is held.
    s.constraints = engine::FreezeRotation | (moveX ? engine::FreezePositionY : engine::FreezePositionX);
    object().addComponent<engine::RigidBody>(s);
    object().addComponent<engine::CircleCollider>(0.3f);
    engine::Object& model = BeeModel::build(scene, object());
    auto& animator = object().addComponent<engine::Animator>();
    animator.setController(BeeModel::animator());
    anim = &animator;
    EnemyParts::aimMarker(scene, *this, {0.0f, 0.0f, 0.0f});
    HeartBarView::build(scene, object(), {0.0f, kBarHeight, 0.0f}, *this);
    EnemyParts::dissolve(scene, *this, model, {0.0f, 0.0f, 0.0f});
    EnemyParts::hitFlash(*this, model);
}

void BeeFlyEnemy::onStart() {
    EnemyBase::onStart();
    if (!point1 || !point2)
        engine::Log::warning("BeeFlyEnemy \"" + object().name() +
                             "\": a patrol point is missing; it flies on without turning there");
    // The model is built facing −x, so only a bee that starts towards +x needs the half turn.
    if (moveX && directionMove == 1) TurnTo(-180.0f, 0.0f);
}

void BeeFlyEnemy::onFixedUpdate(float) {
    if (moveX)
        MoveX();
    else
        MoveY();
}

void BeeFlyEnemy::onUpdate(float) {
    engine::Object* bar = heartBarBG.get();
    if (!bar) return;
    const glm::vec3 body = transform().position();
    glm::vec3 at = bar->transform().position();
    if (moveX) {
        // Only the patrol axis of the bar is rewritten, in world space: a body at x = 3 moving
        // right puts the bar at 2.95.
        distanHartBar = directionMove == 1 ? kBarOffsetFacingRight : kBarOffsetFacingLeft;
        at.x = body.x + distanHartBar;
    } else {
        at.y = body.y + kBarHeight;
    }
    bar->transform().setPosition(at);
}

void BeeFlyEnemy::Death() {
    if (engine::Animator* a = anim.get()) a->setEnabled(false);
    // A vertical patroller was created with y free, so gravity can pull it down; a horizontal one
    // had y frozen.
    if (!moveX)
        if (engine::RigidBody* body = riggi.get()) body->setUseGravity(true);
    EnemyBase::Death();
}

void BeeFlyEnemy::DeathAnim() {
    TiltAway();
    EnemyBase::DeathAnim();
}

}  // namespace enemies
