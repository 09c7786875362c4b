// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

#include "enemies/shooters/shooter_enemy.h"

namespace enemies {

/// A rooted flower that lobs seed bullets in arcs: each volley throws `bulletCount` seeds, each
/// with its own horizontal speed between forceMin.x and forceMax.x and the upward speed
/// forceMin.y, every `minTimeAttack` + 0.3 s.
class FlowerEnemy : public ShooterEnemy {
  public:
    static constexpr const char* kBullet = "bulletFlower";

    glm::vec3 forceMin{-4.0f, 6.0f, 0.0f};
    glm::vec3 forceMax{-2.0f, 6.0f, 0.0f};
    float minTimeAttack = 2.0f;  ///< s between volleys
    int bulletCount = 1;

    // The map's view of the launch speeds (a map property holds one number).
    float lobMinX = -4.0f, lobMaxX = -2.0f, lobUp = 6.0f;

    FlowerEnemy() { heart = 3, timeShowEffect = 0.3f; }

    /// Builds the body (model, hit box, rigid body held in place, aim marker, bar, dissolve, muzzle).
    void onCreate() override;
    /// Takes the period, runs the base set-up and starts firing.
    void onStart() override;
    void Death() override;
    void DeathAnim() override;
    /// Animation-event hooks: raise and lower "attack".
    void ShootAnim();
    void Shoot();

  protected:
    void Fire() override;
};

}  // namespace enemies
