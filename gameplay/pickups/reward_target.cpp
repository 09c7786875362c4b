// SPDX-License-Identifier: MIT
#include "gameplay/pickups/reward_target.h"

#include "enemies/base/enemy_base.h"
#include "enemies/base/heart_bar_upright.h"
#include "enemies/base/heart_bar_view.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/layers/layers.h"
#include "gameplay/spirit/bullet_player.h"
#include "gameplay/spirit/spirits.h"
#include "gameplay/spirit/target_shoot.h"
#include "toolkit/content/content_mgr.h"

namespace gameplay {

// Holds the hit handling that shootable pickups share. A bullet entering the box leads to the
// derived class's TakeDame, which lowers the hearts and calls HeartBar to redraw, while a spirit
// entering or leaving has the aim marker added to or removed from its targets. Derived classes
// build the parts at creation; onStart has to come later, since it looks up the bar's sprite and
// records the starting hearts. Once the derived class sets isDeath, both trigger callbacks do
// nothing.
void RewardTarget::buildShootable(const glm::vec3& size, const glm::vec3& center, const glm::vec3& aim,
                                  const glm::vec3& bar) {
    engine::Scene& scene = object().scene();
    object().setLayer(Layers::Shootable);
    engine::RigidBody::Settings s;
    // With all axes frozen and gravity off, the body stays where the map put it, whatever touches
    // it.
    s.constraints = engine::FreezeAll;
    s.useGravity = false;
    object().addComponent<engine::RigidBody>(s);
    auto& hit = object().addComponent<engine::BoxCollider>(size);
    hit.setCenter(center);
    box = &hit;
    engine::Object& marker = scene.createObject("targetShoot", &object());
    marker.transform().setLocalPosition(aim);
    targetShoot = &marker.addComponent<TargetShoot>();

    using View = enemies::HeartBarView;
    engine::Object& bg = scene.createObject("heartBarBG", &object());
    bg.transform().setLocalPosition(bar);
    auto& back = bg.addComponent<engine::SpriteRenderer>();
    back.size = {View::kWidth + 0.06f, View::kHeight + 0.06f};
    back.color = {0.12f, 0.08f, 0.14f, 0.85f};
    back.cornerRadius = 0.5f;
    bg.addComponent<enemies::HeartBarUpright>();
    engine::Object& fill = scene.createObject("heartBar", &bg);
    // The fill starts at the bar's left end and its pivot is its left edge, so scaling x shortens
    // it from the right.
    fill.transform().setLocalPosition({-View::kWidth * 0.5f, 0.0f, 0.01f});
    auto& img = fill.addComponent<engine::SpriteRenderer>();
    img.size = {View::kWidth, View::kHeight};
    img.pivot = {0.0f, 0.5f};
    img.cornerRadius = 0.5f;
    img.color = enemies::EnemyBase::HeartBarColor(1.0f);
    bg.setActive(false);
    heartBar = &fill;
    heartBarBG = &bg;
}

void RewardTarget::onStart() {
    totalHeart = heart;
    if (engine::Object* bar = heartBar.get()) heartBarImg = bar->getComponent<engine::SpriteRenderer>();
}

void RewardTarget::onTriggerEnter(engine::Collider& other) {
    if (isDeath) return;
    if (other.object().compareTag("Bullet")) {
        // The effect is placed before TakeDame runs, at the bullet's position and with the
        // identity rotation (w is first).
        if (auto* content = toolkit::ContentMgr::Instance())
            content->GetItem(BulletPlayer::kHitFx, other.object().transform().position(),
                             glm::quat(1, 0, 0, 0));
        TakeDame();
    } else if (other.object().compareTag("Spirits")) {
        if (auto* s = other.object().getComponent<Spirits>()) s->AddTargetShoot(targetShoot.get());
    }
}

void RewardTarget::onTriggerExit(engine::Collider& other) {
    if (isDeath || !other.object().compareTag("Spirits")) return;
    if (auto* s = other.object().getComponent<Spirits>()) s->RemoveTargetShoot(targetShoot.get());
}

void RewardTarget::HeartBar() {
    // Stopping the pending timer restarts the wait: with hits at 0 s and 1 s the bar hides at 2.5
    // s, not at 1.5 s.
    if (barRoutine_) stopRoutine(barRoutine_);
    barRoutine_ = 0;
    if (engine::Object* bg = heartBarBG.get()) bg->setActive(true);
    // 2 hearts of 3 give about 0.67. A total of zero, as before onStart has run, counts as empty
    // instead of dividing by zero.
    const float f = totalHeart > 0 ? static_cast<float>(heart) / static_cast<float>(totalHeart) : 0.0f;
    if (engine::Object* bar = heartBar.get()) {
        glm::vec3 s = bar->transform().localScale();
        s.x = f < 0.0f ? 0.0f : f;
        bar->transform().setLocalScale(s);
    }
    if (engine::SpriteRenderer* img = heartBarImg.get()) img->color = enemies::EnemyBase::HeartBarColor(f);
    barRoutine_ = startRoutine(HideBarLater());
}

engine::Routine RewardTarget::HideBarLater() {
    co_await engine::wait(kHeartBarHideSeconds);
    // Cleared so that the next HeartBar does not try to stop a routine that has already ended.
    barRoutine_ = 0;
    if (engine::Object* bg = heartBarBG.get()) bg->setActive(false);
}

}  // namespace gameplay
