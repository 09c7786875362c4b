// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace enemies {

class Boss6;

/// The sixth boss's entrance. The boss lies dormant in its crystal bed (its Boss6 component and
/// its body's collider off: bullets pass through it and it hurts nobody); 3 s after the entrance
/// begins the model rises ("Spawn"), roaring 0.3 s in ("boss6Spaw"), and 2.5 s after the trigger
/// the collider and the boss come on: its own first frame starts its cycle. The entrance begins
/// on this component's first frame, or, with a `wakeDistance`, on the first frame the hero stands
/// within that many units of it along x: an entrance is there to be seen, not to play out while
/// the hero is still on his way.
class SpawBoss6 : public engine::Component {
  public:
    static constexpr float kBeforeSpawn = 3.0f;
    static constexpr float kRoar = 0.3f;
    static constexpr float kRise = 2.5f;  ///< from the trigger to the boss waking

    engine::WeakRef<engine::Animator> anim;
    engine::WeakRef<Boss6> boss6;
    engine::WeakRef<engine::Collider> bossCol;
    float wakeDistance = 0.0f;  ///< 0: from the first frame
    bool begun = false;
    bool awake = false;

    void onUpdate(float dt) override;

  private:
    engine::Routine Entrance();
};

}  // namespace enemies
