// SPDX-License-Identifier: MIT
#include "enemies/common/dummy.h"

#include "enemies/base/enemy_parts.h"
#include "enemies/base/heart_bar_view.h"
#include "enemies/common/dummy_model.h"
#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/layers/layers.h"

namespace enemies {

// Sets up a fixed target and ties its hit reaction to the animator. TakeDameAnim raises the "Hit"
// flag; the event at the end of the hit clip, bound in onCreate, calls EndAnimHit, which lowers it
// and lets the animator go back to idle. The event and flag names must match those in DummyModel,
// or the dummy would not leave its hit state.
void Dummy::onCreate() {
    engine::Scene& scene = object().scene();
    object().setLayer(gameplay::Layers::Shootable);
    // Held in place until death lifts the constraints and launches it.
    engine::RigidBody::Settings s;
    s.constraints = engine::FreezeAll;
    s.mass = 3.0f;
    object().addComponent<engine::RigidBody>(s);
    // The origin is at the foot of the post, so the box is raised by half its height: centred at
    // 0.625, it spans 0 to 1.25.
    object()
        .addComponent<engine::BoxCollider>(glm::vec3(0.5f, DummyModel::kHeight, 0.5f))
        .setCenter({0.0f, DummyModel::kHeight * 0.5f, 0.0f});
    engine::Object& model = DummyModel::build(scene, object());
    auto& animator = object().addComponent<engine::Animator>();
    animator.setController(DummyModel::animator());
    animator.bindEvent("EndAnimHit", *this, &Dummy::EndAnimHit);
    anim = &animator;
    EnemyParts::aimMarker(scene, *this, {0.0f, 0.75f, 0.0f});
    HeartBarView::build(scene, object(), {0.0f, DummyModel::kHeight + 0.3f, 0.0f}, *this);
    EnemyParts::dissolve(scene, *this, model, {0.0f, 0.7f, 0.0f});
    EnemyParts::hitFlash(*this, model);
}

void Dummy::onStart() {
    EnemyBase::onStart();
}

void Dummy::TakeDameAnim() {
    if (engine::Animator* a = anim.get()) a->setBool("Hit", true);
}

void Dummy::EndAnimHit() {
    if (engine::Animator* a = anim.get()) a->setBool("Hit", false);
}

}  // namespace enemies
