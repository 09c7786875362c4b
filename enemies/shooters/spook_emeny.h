// SPDX-License-Identifier: MIT
#pragma once

#include "enemies/shooters/shooter_enemy.h"

namespace enemies {

/// A ghost hanging in the air that drops a fan of three shots every `minTimeAttack` + 0.3 s:
/// one straight down and one 40° to either side, the first towards +x.
class SpookEmeny : public ShooterEnemy {
  public:
    static constexpr const char* kBullet = "bulletSpook";
    static constexpr float kFan[3] = {130.0f, 90.0f, 50.0f};  ///< launch angles, in firing order

    float minTimeAttack = 2.5f;  ///< s between volleys

    SpookEmeny() { heart = 3, timeShowEffect = 0.3f; }

    void onCreate() override;
    void onStart() override;
    /// Fires one fan (nothing once dead).
    void Shoot();
    /// The killing hit stops its animator first.
    void TakeDame() override;

  protected:
    void Fire() override { Shoot(); }
};

}  // namespace enemies
