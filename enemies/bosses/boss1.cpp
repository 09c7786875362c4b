// SPDX-License-Identifier: MIT
#include "enemies/bosses/boss1.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "enemies/base/enemy_parts.h"
#include "enemies/bosses/boss1_model.h"
#include "enemies/bosses/boss_parts.h"
#include "enemies/bosses/boss_ui.h"
#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tween_manager.h"
#include "gameplay/camera/camera_shake.h"
#include "gameplay/layers/layers.h"
#include "toolkit/content/content_mgr.h"

namespace enemies {

// Assembles the boss and runs its two skills as coroutines on top of BossPattern. onCreate builds
// the model first, because the horn glow is looked up in it, then the points, warning and effects
// the skills use. The charge leaves the run to BossPattern and gets control back in HitWall, while
// the shot does its own timing and ends by calling StratSKill.
void Boss1::onCreate() {
    engine::Scene& scene = object().scene();
    engine::Object& model = Boss1Model::build(scene, object());
    BuildBody({2.6f, Boss1Model::kHeight, 1.6f}, Boss1Model::animator(), "Bramblehorn");
    // The front of the boss is its local +z; the muzzle and the crash dust sit there.
    shootPosition = &BossParts::point(scene, object(), "shootPosition", {0, 0.7f, 1.9f});
    positionEffectWall = &BossParts::point(scene, object(), "positionEffectWall", {0, 0.3f, 1.7f});
    effectSmashAttack = BossParts::find(model, "HornGlow");
    effectGore = &BossParts::goreTrail(scene, object(), {0, 0.4f, -1.2f}, {0.75f, 0.6f, 0.4f, 0.9f});
    chargeWarning = &BossParts::groundStreak(scene, object(), 1.7f);
    EnemyParts::aimMarker(scene, *this, {0.0f, 1.1f, 0.0f});
    EnemyParts::dissolve(scene, *this, model, {0.0f, 1.0f, 0.0f});
}

void Boss1::onStart() {
    // `yaw_` and the rotation are set together so that they agree before the base start-up runs.
    yaw_ = FacingYaw(isLeft);
    transform().setLocalRotation(glm::angleAxis(glm::radians(yaw_), glm::vec3(0, 1, 0)));
    BossPattern::onStart();
}

engine::Routine Boss1::Skill(int n) {
    return n == 1 ? Skill1() : Skill2();
}

engine::Routine Boss1::Skill1() {
    Voice("boss1Voice");
    SetSkill(1);
    if (engine::Object* to = ChargeTarget())
        BossParts::showStreak(chargeWarning.get(),
                              std::abs(to->transform().position().x - transform().position().x),
                              kChargeWindUp);
    // Charge takes a pointer to a BossPattern member, hence the cast; it is valid because the
    // object it is called on is a Boss1.
    co_await Charge(kChargeWindUp, static_cast<void (BossPattern::*)()>(&Boss1::HitWall));
}

void Boss1::HitWall() {
    Voice("boss1Wall");
    EndCharge();
    if (auto* content = toolkit::ContentMgr::Instance())
        if (engine::Object* at = positionEffectWall.get())
            content->GetItem("DustDirty", at->transform().position());
    if (auto* shake = gameplay::CameraShake::Instance()) shake->Shakedown(0.15f, 0.1f);
}

engine::Routine Boss1::Skill2() {
    SetSkill(2);
    Voice("boss1Voice");
    if (engine::Object* glow = effectSmashAttack.get()) {
        // Shrunk before it is shown, or the glow would appear for a moment at the size 2 left by
        // the previous shot.
        glow->transform().setLocalScale(glm::vec3(0.0f));
        glow->setActive(true);
        if (auto* tweens = engine::TweenManager::current()) tweens->scale(*glow, 2.0f, 0.25f);
    }
    co_await engine::wait(kShotWindUp);
    Voice("boss1Shoot");
    // `isLeft` sends the boulder towards +x. ShootLine itself does nothing if the boss died during
    // the wind-up.
    ShootLine("bulletBoss1", shootPosition.get(), {isLeft ? 1.0f : -1.0f, 0.0f, 0.0f});
    SetSkill(0);
    // Looked up again, since the object may have gone while the coroutine was waiting.
    if (engine::Object* glow = effectSmashAttack.get()) glow->setActive(false);
    co_await engine::wait(kAfterShot);
    StratSKill();
}

void Boss1::DeathCleanup() {
    // A death during the wind-up would otherwise leave the warning on the ground.
    if (engine::Object* w = chargeWarning.get()) w->setActive(false);
}

void Boss1::DeathAnim() {
    BossParts::collapse(*this);
}

}  // namespace enemies
