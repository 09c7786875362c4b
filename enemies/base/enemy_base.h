// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"
#include "engine/tween/tween_handle.h"

namespace engine {
class Animator;
class RigidBody;
class SpriteRenderer;
}  // namespace engine

namespace gameplay {
class TargetShoot;
}

namespace enemies {

class DissolveSphere;
class HitFlash;

/// The common base of every creature the hero can shoot or that hurts the hero by touch: a
/// count of hearts that each hero bullet lowers by one, the floating heart bar, the death
/// sequence (launch, dissolve, coin reward) and registration with the spirit's target list.
/// The hero's contact check reads `dame` from the EnemyBase on the object it touched.
///
/// The enemy's object carries its hit collider (hero bullets are triggers: their entry counts
/// one heart) and, for enemies that die with a launch, its own rigid body. Once dead the object
/// moves to the DeadEnemy layer, which hero bullets pass, so a dead enemy is never hit again.
class EnemyBase : public engine::Component {
  public:
    int dame = 1;            ///< hearts the hero loses on touching this enemy
    int heart = 1;           ///< current hearts; the designer sets the starting value
    bool deathForce = true;  ///< death launches the body
    bool isDeath = false;    ///< set when the hearts run out; never cleared

    engine::WeakRef<gameplay::TargetShoot> targetShoot;  ///< the aim marker the spirit targets; may be absent
    engine::WeakRef<engine::Animator> anim;
    engine::WeakRef<engine::Object> heartBar;        ///< the bar's fill: its x scale shows the fraction left
    engine::WeakRef<engine::Object> heartBarBG;      ///< the whole bar, shown and hidden; may be absent
    float timeShowEffect = 0.0f;                     ///< seconds from death to the start of the dissolve
    engine::WeakRef<DissolveSphere> dissolveSphere;  ///< disabled until death
    engine::WeakRef<HitFlash> hitFlash;              ///< lights the body up on each hit; may be absent
    float speed = 0.0f;                      ///< patrol speed, scaled by the physics step (100 → 2 u/s)
    engine::WeakRef<engine::Object> point1;  ///< patrol bound at the low end (left, bottom)
    engine::WeakRef<engine::Object> point2;  ///< patrol bound at the high end (right, top)
    /// Whether hero bullets count on it. Hazards that only carry `dame` for the hero's contact
    /// check (spikes) turn this off: a stray bullet must not kill a spike strip and pay for it.
    bool shootable = true;

    int totalHeart = 0;  ///< starting hearts, taken on the first frame
    engine::WeakRef<engine::SpriteRenderer> heartBarImg;
    engine::WeakRef<engine::RigidBody> riggi;
    int directionForceDeath = 0;  ///< x direction of the death launch, away from the last bullet
    int directionMove = 1;        ///< current patrol direction
    float distanHartBar = 0.0f;   ///< the bar's x offset from the body

    static constexpr float kHeartBarHideSeconds = 1.5f;
    static constexpr float kDissolveHideSeconds = 3.0f;

    // ---- virtual operations, in this order ----
    /// First-frame set-up: takes `totalHeart`, the bar's renderer and the own rigid body. A
    /// subclass that replaces it (rather than calling it) keeps none of them.
    void onStart() override;
    /// One patrol step along x between point1 and point2, turning to face the way it goes;
    /// called from a subclass's physics step. Sets the body's x velocity to speed × direction ×
    /// step length. Does nothing once dead.
    virtual void MoveX();
    /// The same along y, without turning.
    virtual void MoveY();
    /// A "Bullet" takes one heart (and sets the launch direction away from it); the spirit's
    /// detection volume ("Spirits") makes the aim marker a candidate while the enemy lives.
    void onTriggerEnter(engine::Collider& other) override;
    /// Applies a hit whose heart was already taken: shakes the camera and flashes the body, then
    /// dies when no heart is left, else shows the bar and plays the hit animation.
    virtual void TakeDame();
    /// Drops the aim marker, plays the death animation, moves to the DeadEnemy layer, hides the
    /// bar, launches the body (when `deathForce`) and, while active, pays the kill reward and
    /// starts the dissolve.
    virtual void Death();
    /// Hooks for the look of a hit, of moving and of dying; empty here.
    virtual void TakeDameAnim() {}
    virtual void MoveAnim() {}
    virtual void DeathAnim() {}
    /// Shows the bar at hearts ÷ starting hearts (green ≥ 0.66, yellow ≥ 0.33, red below) and
    /// hides it again 1.5 s after the last hit.
    virtual void HeartBar();
    /// Fire the pooled projectile `nameBullet` from `shootPosition`'s position, unturned: a
    /// lobbed BulletFlower launched with `force`, or a straight BulletDirection flying along
    /// `direction`. Nothing once dead.
    virtual void ShootParabol(const std::string& nameBullet, engine::Object* shootPosition,
                              const glm::vec3& force);
    virtual void ShootLine(const std::string& nameBullet, engine::Object* shootPosition,
                           const glm::vec3& direction);

    void onTriggerExit(engine::Collider& other) override;
    /// A bullet made solid rather than a trigger counts the same, once.
    void onCollisionEnter(const engine::Collision& c) override;
    /// Takes one heart and applies it (hits through a limb, see ColliderEnemy).
    void Dame();
    gameplay::TargetShoot* TargetShoot() const;

    /// The fill colour of the bar for a fraction of hearts left.
    static glm::vec4 HeartBarColor(float fraction);

  protected:
    /// Tilts the body 45° away from the last bullet over 0.3 s, as a roll about its own z axis on
    /// top of its facing (reading the facing back as Euler angles is ambiguous once it has turned
    /// half round).
    void TiltAway();
    /// Turns the body about y to `yaw` degrees (0 faces −x, −180 faces +x) over `seconds`.
    void TurnTo(float yaw, float seconds);
    engine::Routine ShowEffectDeath();
    engine::Routine DeActiveHeartBar();

  private:
    void HitBy(engine::Object& bullet);
    engine::RoutineId heartBarRoutine_ = 0;
    engine::TweenHandle turnTween_;
    float facingYaw_ = 0.0f;
};

}  // namespace enemies
