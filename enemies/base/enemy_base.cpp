// SPDX-License-Identifier: MIT
#include "enemies/base/enemy_base.h"

#include <glm/gtc/quaternion.hpp>

#include "enemies/base/dissolve_sphere.h"
#include "enemies/base/effect_coin_enemy_kill.h"
#include "enemies/base/hit_flash.h"
#include "enemies/projectiles/bullet_direction.h"
#include "enemies/projectiles/bullet_flower.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/template_registry.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_manager.h"
#include "gameplay/camera/camera_shake.h"
#include "gameplay/layers/layers.h"
#include "gameplay/spirit/spirits.h"
#include "gameplay/spirit/target_shoot.h"
#include "toolkit/content/content_mgr.h"

namespace enemies {

namespace {

/// The scene's spirit, if there is one. Dying enemies only tidy up an existing list: in levels
/// before the spirit is given there is none, and none must be made for them.
gameplay::Spirits* existingSpirits(engine::Engine& e) {
    return e.findFirst<gameplay::Spirits>();
}

}  // namespace

// `heart` must hold its starting value before this runs, because the copy taken here is the
// divisor HeartBar uses for the rest of the enemy's life. An enemy without a rigid body leaves
// `riggi` empty, which the movement and death code check for.
void EnemyBase::onStart() {
    totalHeart = heart;
    if (engine::Object* bar = heartBar.get()) heartBarImg = bar->getComponent<engine::SpriteRenderer>();
    riggi = object().getComponent<engine::RigidBody>();
    // The first kill of the level should not build its reward in the middle of the fight.
    if (auto* content = toolkit::ContentMgr::Instance())
        if (content->pool().madeCount(EffectCoinEnemyKill::kTemplate) == 0 &&
            engine::TemplateRegistry::instance().has(EffectCoinEnemyKill::kTemplate))
            content->pool().prewarm(EffectCoinEnemyKill::kTemplate, 2);
}

// The bound check comes before the velocity is written, so the step that reaches a bound already
// heads back inside. Comparing `directionMove` as well lets the turn start just once, although the
// enemy may stay beyond the bound for several steps. A missing point leaves that side unbounded.
void EnemyBase::MoveX() {
    if (isDeath) return;
    auto* body = riggi.get();
    const float x = transform().position().x;
    if (point1 && x <= point1->transform().position().x && directionMove != 1) {
        directionMove = 1;
        TurnTo(-180.0f, 0.2f);
    } else if (point2 && x >= point2->transform().position().x && directionMove != -1) {
        directionMove = -1;
        TurnTo(0.0f, 0.2f);
    }
    if (!body) return;
    // Only x is replaced in the velocity read back from the body, so a fall or jump in progress
    // keeps its y speed.
    glm::vec3 v = body->velocity();
    v.x = speed * static_cast<float>(directionMove) * engine().time().fixedDeltaTime();
    body->setVelocity(v);
}

void EnemyBase::MoveY() {
    if (isDeath) return;
    auto* body = riggi.get();
    const float y = transform().position().y;
    if (point1 && y <= point1->transform().position().y && directionMove != 1)
        directionMove = 1;
    else if (point2 && y >= point2->transform().position().y && directionMove != -1)
        directionMove = -1;
    if (!body) return;
    // The x speed is carried over untouched, the mirror image of MoveX.
    glm::vec3 v = body->velocity();
    v.y = speed * static_cast<float>(directionMove) * engine().time().fixedDeltaTime();
    body->setVelocity(v);
}

void EnemyBase::onTriggerEnter(engine::Collider& other) {
    engine::Object& o = other.object();
    if (o.compareTag("Bullet")) {
        HitBy(o);
    } else if (o.compareTag("Spirits") && !isDeath && targetShoot) {
        auto* spirits = o.getComponentInParent<gameplay::Spirits>();
        // A collider whose parents hold no Spirits falls back on the shared instance. Exit and
        // death use existingSpirits instead, since removing a marker gives no reason to have a
        // spirit.
        if (!spirits) spirits = gameplay::Spirits::Instance();
        if (spirits) spirits->AddTargetShoot(targetShoot.get());
    }
}

void EnemyBase::onCollisionEnter(const engine::Collision& c) {
    if (c.object && c.object->compareTag("Bullet")) HitBy(*c.object);
}

void EnemyBase::HitBy(engine::Object& bullet) {
    if (!shootable) return;
    // This must be set before TakeDame, which may run Death and read it at once. A bullet at x = 5
    // hitting an enemy at x = 3 gives -1, a launch to the left; equal x gives 1.
    directionForceDeath = bullet.transform().position().x > transform().position().x ? -1 : 1;
    heart -= 1;
    TakeDame();
}

void EnemyBase::onTriggerExit(engine::Collider& other) {
    engine::Object& o = other.object();
    if (!o.compareTag("Spirits") || isDeath || !targetShoot) return;
    auto* spirits = o.getComponentInParent<gameplay::Spirits>();
    if (!spirits) spirits = existingSpirits(engine());
    if (spirits) spirits->RemoveTargetShoot(targetShoot.get());
}

void EnemyBase::TakeDame() {
    if (auto* shake = gameplay::CameraShake::Instance()) shake->Shakedown(0.01f, 0.01f);
    if (HitFlash* flash = hitFlash.get()) flash->Flash();
    if (heart < 1) {
        // The flag goes up before Death, so the overridable steps called from there already find
        // the enemy dead, and its movement and shooting stop.
        isDeath = true;
        // The marker has to leave the spirit's list here, while `targetShoot` still resolves;
        // Death destroys its object.
        if (targetShoot)
            if (auto* spirits = existingSpirits(engine())) spirits->RemoveTargetShoot(targetShoot.get());
        Death();
    } else {
        if (heartBar) HeartBar();
        TakeDameAnim();
    }
}

void EnemyBase::Death() {
    // The reward appears where the marker was; its object is gone from the next query on.
    glm::vec3 rewardAt = transform().position() + glm::vec3(0.0f, 0.5f, 0.0f);
    if (gameplay::TargetShoot* marker = targetShoot.get()) {
        rewardAt = marker->transform().position();
        marker->object().destroy();
    }
    DeathAnim();
    object().setLayer(gameplay::Layers::DeadEnemy);
    if (heartBarBG) heartBarBG->setActive(false);
    if (deathForce)
        if (engine::RigidBody* body = riggi.get()) {
            // Z position becomes the one frozen axis, so the launch stays in the play plane while
            // the body may tumble.
            body->setConstraints(engine::FreezePositionZ);
            auto& random = engine().random();
            const float r1 = random.floatInclusive(2.0f, 3.0f);
            const float r2 = random.floatInclusive(3.0f, 4.0f);
            // The launch is added to the current velocity instead of replacing it. With direction
            // -1 and draws of 2.5 and 3.5, the body gains (-2.5, 3.5, 0).
            body->setVelocity(body->velocity() +
                              glm::vec3(r1 * static_cast<float>(directionForceDeath), r2, 0.0f));
        }
    // Tested after DeathAnim, so an override that deactivates the object skips both the reward and
    // the dissolve.
    if (object().activeInHierarchy()) {
        if (auto* content = toolkit::ContentMgr::Instance()) content->GetItem("coinKillEnemy", rewardAt);
        startRoutine(ShowEffectDeath());
    }
}

void EnemyBase::HeartBar() {
    // Stopping the pending hide gives the newest hit its full display time; otherwise the timer of
    // an earlier hit would hide the bar too soon.
    if (heartBarRoutine_) stopRoutine(heartBarRoutine_);
    heartBarRoutine_ = 0;
    if (heartBarBG) heartBarBG->setActive(true);
    // Cast to float before dividing, as 3 / 4 in integers would be 0 instead of 0.75. A zero total
    // yields an empty bar rather than a division by zero.
    const float f = totalHeart > 0 ? static_cast<float>(heart) / static_cast<float>(totalHeart) : 0.0f;
    if (engine::Object* bar = heartBar.get()) {
        glm::vec3 s = bar->transform().localScale();
        s.x = f;
        bar->transform().setLocalScale(s);
    }
    if (engine::SpriteRenderer* img = heartBarImg.get()) img->color = HeartBarColor(f);
    heartBarRoutine_ = startRoutine(DeActiveHeartBar());
}

glm::vec4 EnemyBase::HeartBarColor(float fraction) {
    // The limits sit just under two thirds and one third, so an enemy with three hearts shows
    // green at 2 of 3 (0.667) and yellow at 1 of 3 (0.333).
    if (fraction >= 0.66f) return {0.36f, 0.86f, 0.32f, 1.0f};
    if (fraction >= 0.33f) return {1.0f, 0.82f, 0.2f, 1.0f};
    return {0.93f, 0.26f, 0.22f, 1.0f};
}

void EnemyBase::ShootParabol(const std::string& nameBullet, engine::Object* shootPosition,
                             const glm::vec3& force) {
    if (isDeath || !shootPosition) return;
    auto* content = toolkit::ContentMgr::Instance();
    engine::Object* shot =
        content ? content->GetItem(nameBullet, shootPosition->transform().position()) : nullptr;
    if (!shot) return;
    // An item without a BulletFlower is still taken from the pool and placed, but gets no force.
    if (auto* bullet = shot->getComponent<BulletFlower>()) bullet->AddForceBullet(force);
}

void EnemyBase::ShootLine(const std::string& nameBullet, engine::Object* shootPosition,
                          const glm::vec3& direction) {
    // The same guards as ShootParabol; the two differ only in the component that receives the
    // vector. `direction` is handed on as given, without normalising.
    if (isDeath || !shootPosition) return;
    auto* content = toolkit::ContentMgr::Instance();
    engine::Object* shot =
        content ? content->GetItem(nameBullet, shootPosition->transform().position()) : nullptr;
    if (!shot) return;
    if (auto* bullet = shot->getComponent<BulletDirection>()) bullet->AddDirection(direction);
}

// Unlike HitBy, this neither asks `shootable` nor changes `directionForceDeath`. If no bullet has
// hit the body before, the direction is still 0 and a death launch goes straight up.
void EnemyBase::Dame() {
    heart -= 1;
    TakeDame();
}

// The turn is tweened as a yaw of our own: read back from the rotation, Euler angles of a body
// turned half round come out as (180, 0, 180), and a tween from there would tumble it.
void EnemyBase::TurnTo(float yaw, float seconds) {
    // The old turn must end first, or two tweens would write the rotation in turn. The new one
    // starts from `facingYaw_`, so a turn cut off at -90 continues from -90 without a jump.
    turnTween_.kill();
    auto* tweens = engine::TweenManager::current();
    // Linked to this component, the tween ends with it; a capture of `this` alone also keeps the
    // callback inside std::function's own storage (no allocation per turn).
    auto apply = [this](float y) {
        facingYaw_ = y;
        transform().setLocalRotation(glm::angleAxis(glm::radians(y), glm::vec3(0, 1, 0)));
    };
    // Without a tween manager or a positive duration the turn happens at once, so the facing is
    // right either way.
    if (!tweens || seconds <= 0.0f) {
        apply(yaw);
        return;
    }
    turnTween_ = tweens->value(facingYaw_, yaw, seconds, apply).linkTo(*this);
}

gameplay::TargetShoot* EnemyBase::TargetShoot() const {
    return targetShoot.get();
}

// With `timeShowEffect` at 1, the dissolve starts 1 s after death and the object is switched off
// at 4 s. It is deactivated, not destroyed, and an enemy without a DissolveSphere disappears at
// the same moment.
engine::Routine EnemyBase::ShowEffectDeath() {
    co_await engine::wait(timeShowEffect);
    if (DissolveSphere* d = dissolveSphere.get()) d->setEnabled(true);
    co_await engine::wait(kDissolveHideSeconds);
    object().setActive(false);
}

engine::Routine EnemyBase::DeActiveHeartBar() {
    co_await engine::wait(kHeartBarHideSeconds);
    // Cleared because this routine is about to finish; HeartBar must not later stop an id that no
    // longer belongs to it.
    heartBarRoutine_ = 0;
    if (heartBarBG) heartBarBG->setActive(false);
}

void EnemyBase::TiltAway() {
    // The facing is captured once and each step is computed from it, so the roll never builds up
    // on itself. With direction 1, t = 0.5 gives 22.5° and t = 1 the full 45°.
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
