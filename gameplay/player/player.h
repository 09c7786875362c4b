// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"
#include "gameplay/player/hurt_blink.h"
#include "toolkit/events/event_listener.h"

namespace engine {
class CharacterMotor;
class Collider;
class RigidBody;
}  // namespace engine

namespace gameplay {

class CharacterAnimation;

/// The hero, one object per life: hearts, contacts, damage, death as a ragdoll and the skin
/// change. Every death or skin change destroys the hero; the level controller creates the next.
///
/// A touch of an enemy or of spikes costs hearts and knocks him up and away from it; a hit he
/// survives leaves him blinking for kHurtSeconds, in which no touch hurts him. Still touching a
/// hazard when the blinking ends, he is hit by it again. Crushing hazards call Death directly
/// and hurt him whenever they strike.
class Player : public engine::Component {
  public:
    /// How long the ragdoll flies before the hero comes back, s.
    static constexpr double kReviveDelay = 3.0;
    /// s of blinking after a hit he survives.
    static constexpr float kHurtSeconds = 1.2f;
    /// Upward speed of the knock-back from a hazard under his feet (spikes he fell on), units/s:
    /// about two units up, clear of the spikes, before he comes down again.
    static constexpr float kThrowUpSpeed = 12.0f;
    /// Upward speed of the knock-back from a hazard beside him, units/s.
    static constexpr float kKnockUpSpeed = 6.0f;
    /// A hazard whose top is at most this far above his feet is under them, units.
    static constexpr float kUnderFeet = 0.35f;

    int heart = 3;  ///< hearts at creation; lowered by damage
    int curentHeart = 0;
    /// Knock-back speed along x, units/s, when what hit him is on his right (the other way when
    /// it is on his left). Its sign as authored: negative pushes the hero away from what hit him.
    float forceX = -8.0f;
    engine::WeakRef<engine::Object> ragdollPlayer;  ///< the model's ragdoll root
    engine::WeakRef<engine::CharacterMotor> myCharacter;
    engine::WeakRef<CharacterAnimation> characterAnim;
    engine::WeakRef<engine::Object> targetCamera;                ///< child the camera follows
    engine::WeakRef<engine::Object> targetCenter;                ///< child at the hero's centre
    engine::WeakRef<engine::Object> targetSpirits;               ///< child the spirit follows
    engine::WeakRef<engine::RigidBody> rig;                      ///< the hero's own body
    bool isDeath = false;                                        ///< from a fatal hit or a skin change on
    std::vector<engine::WeakRef<engine::Collider>> allCollider;  ///< under the ragdoll root
    std::vector<engine::WeakRef<engine::RigidBody>> rigChill;    ///< under the ragdoll root
    bool isCanRagdoll = false;

    /// Takes `dame` hearts (nothing once dead); called by contacts and by crushing hazards.
    void Death(int dame);
    /// The step after a fatal hit: a restart, a revive, the revive popup or a free restart.
    void Revivel();
    /// Switches between the animated state (bodies frozen, limb colliders off) and the ragdoll.
    virtual void DoRagdoll(bool isRagdoll);
    /// Throws the ragdoll up and back.
    void AddForce();
    /// Leaves this hero for a new one in the trial skin, at once.
    void ChangeSkin();
    void SetTargetCamPosition();
    /// Blinking after a hit: no touch hurts him.
    bool IsHurt() const { return hurtLeft_ > 0.0f; }

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onUpdate(float dt) override;
    void onCollisionEnter(const engine::Collision& c) override;
    void onCollisionExit(const engine::Collision& c) override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

  private:
    void OnTrialSkin(engine::Component*, const toolkit::EventParam&);
    /// A touch of an enemy or spikes: hearts, knock-back and blinking, unless he blinks already.
    void hitBy(engine::Collider& other);
    void knockBack(const engine::Collider& other);
    static bool hurts(const engine::Object& other);
    void touching(engine::Collider& other, bool on);
    /// Stops the hero and hands the model over to the ragdoll (death and skin change).
    void becomeRagdoll();
    void destroyRagdoll();
    static int dameOf(const engine::Object& other);
    bool scattered_ = false;
    float hurtLeft_ = 0.0f;  ///< s of blinking left
    HurtBlink blink_;
    std::vector<engine::WeakRef<engine::Collider>> touching_;  ///< hazards in contact now, once per contact
};

}  // namespace gameplay
