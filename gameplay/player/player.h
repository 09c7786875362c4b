// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"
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
class Player : public engine::Component {
public:
    /// How long the ragdoll flies before the hero comes back, s.
    static constexpr double kReviveDelay = 3.0;

    int heart = 3;          ///< hearts at creation; lowered by damage
    int curentHeart = 0;
    /// Knock-back speed along x, units/s. Its sign as authored: negative pushes the hero away
    /// from what hit him.
    float forceX = -8.0f;
    engine::WeakRef<engine::Object> ragdollPlayer;   ///< the model's ragdoll root
    engine::WeakRef<engine::CharacterMotor> myCharacter;
    engine::WeakRef<CharacterAnimation> characterAnim;
    engine::WeakRef<engine::Object> targetCamera;    ///< child the camera follows
    engine::WeakRef<engine::Object> targetCenter;    ///< child at the hero's centre
    engine::WeakRef<engine::Object> targetSpirits;   ///< child the spirit follows
    engine::WeakRef<engine::RigidBody> rig;          ///< the hero's own body
    bool isDeath = false;   ///< from a fatal hit or a skin change on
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

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onCollisionEnter(const engine::Collision& c) override;
    void onCollisionExit(const engine::Collision& c) override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    void OnTrialSkin(engine::Component*, const toolkit::EventParam&);
    void knockBack(const engine::Object& other);
    /// Stops the hero and hands the model over to the ragdoll (death and skin change).
    void becomeRagdoll();
    void destroyRagdoll();
    static int dameOf(const engine::Object& other);
    bool scattered_ = false;
};

}  // namespace gameplay
