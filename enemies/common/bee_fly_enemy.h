// SPDX-License-Identifier: MIT
#pragma once

#include "enemies/base/enemy_base.h"

namespace enemies {

/// A flying bee patrolling between point1 and point2, along x (turning at each end) or along y.
/// It hurts by touch, is shootable, and on death stops flapping, tilts away from the last
/// bullet and, when it patrolled vertically, falls.
class BeeFlyEnemy : public EnemyBase {
  public:
    bool moveX = true;  ///< patrol along x; along y when false

    BeeFlyEnemy() { heart = 3, speed = 100.0f, timeShowEffect = 0.3f; }

    /// The bar's x offset from the body while facing right (moving +x) or left: over the middle
    /// of the striped body, which sits behind the head.
    static constexpr float kBarOffsetFacingRight = -0.05f;
    static constexpr float kBarOffsetFacingLeft = 0.05f;
    static constexpr float kBarHeight = 0.5f;  ///< above the body when patrolling along y

    /// Builds the body (model, hit collider, rigid body, aim marker, bar, dissolve).
    void onCreate() override;
    /// The base set-up, then it faces the way it first flies.
    void onStart() override;
    void onFixedUpdate(float dt) override;
    void onUpdate(float dt) override;
    void Death() override;
    void DeathAnim() override;
};

}  // namespace enemies
