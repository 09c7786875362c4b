// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/component.h"
#include "platform/core/weak_ref.h"

namespace engine {
class CharacterMotor;
class RigidBody;
}  // namespace engine

namespace gameplay {

/// The hero, one object per life: hearts, contacts, damage, death as a ragdoll and the skin
/// change. Every death or skin change destroys the hero; the level controller creates the next.
class Player : public engine::Component {
public:
    int heart = 3;          ///< hearts at creation; lowered by damage
    float forceX = 8.0f;    ///< knock-back speed along x, units/s
    engine::WeakRef<engine::Object> ragdollPlayer;   ///< the model's ragdoll root
    engine::WeakRef<engine::CharacterMotor> myCharacter;
    engine::WeakRef<engine::Object> targetCamera;    ///< child the camera follows
    engine::WeakRef<engine::Object> targetCenter;    ///< child at the hero's centre
    engine::WeakRef<engine::Object> targetSpirits;   ///< child the spirit follows
    bool isDeath = false;   ///< from a fatal hit or a skin change on

    /// Takes `dame` hearts (nothing once dead); called by contacts and by crushing hazards.
    void Death(int dame);
};

}  // namespace gameplay
