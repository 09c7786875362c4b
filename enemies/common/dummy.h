// SPDX-License-Identifier: MIT
#pragma once

#include "enemies/base/enemy_base.h"

namespace enemies {

/// A practice target on a post for learning to shoot: it takes hits with a wobble ("Hit") and
/// falls apart like any enemy when its hearts run out. It hurts nobody.
class Dummy : public EnemyBase {
  public:
    Dummy() { heart = 10; }

    /// Builds the post and body, the solid hit box, the aim marker, the bar and the dissolve.
    void onCreate() override;
    void onStart() override;
    void TakeDameAnim() override;
    /// Called by the end of the hit animation.
    void EndAnimHit();
};

}  // namespace enemies
