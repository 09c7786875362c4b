// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

#include "enemies/shooters/shooter_enemy.h"

namespace engine {
class ParticleSystem;
}

namespace enemies {

/// A mushroom that spits straight spores along its lane: after `timeStartAttack` it fires
/// `bulletCount` shots along `direction` every `timeAttackD` + 0.3 s, with a puff at its mouth.
/// It carries no heart bar and is not launched when it dies (it has no body of its own to fly):
/// it tilts over and dissolves where it stands.
class MushroomEnemy : public ShooterEnemy {
  public:
    static constexpr const char* kBullet = "bulletMushroom";

    glm::vec3 direction{-1.0f, 0.0f, 0.0f};
    float timeAttackD = 2.0f;  ///< s between volleys
    int bulletCount = 1;
    engine::WeakRef<engine::ParticleSystem> shootFx;
    float timeStartAttack = 0.0f;  ///< s before the first volley's wait begins
    bool shootRight = false;       ///< the map's view of `direction`: +x when on, −x when off

    MushroomEnemy() { heart = 2, deathForce = false, timeShowEffect = 0.2f; }

    void onCreate() override;
    /// Takes the period and starts firing after `timeStartAttack`; no base set-up (no bar).
    void onStart() override;
    void Death() override;
    void DeathAnim() override;
    void TakeDameAnim() override;
    void ShootAnim();
    void Shoot();

  protected:
    void Fire() override;
};

}  // namespace enemies
