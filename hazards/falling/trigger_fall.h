// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace engine {
class ParticleSystem;
}

namespace hazards {

class BlockFallItem;

/// The zone that arms a crushing block: the hero stepping in makes the block shake and, 0.2 s
/// later, slam down to `pointDown`; at the bottom it thumps (camera shake, dust, a sound while
/// seen), rests `timeDelay` s harmless, rises back to `pointUp` and is armed again.
class TriggerFall : public engine::Component {
  public:
    static constexpr float kDelay = 0.2f;  ///< s from the hero stepping in to the fall

    float timeMoveDown = 0.3f;                         ///< s of the fall
    float timeMoveUp = 1.5f;                           ///< s of the rise
    float timeDelay = 1.0f;                            ///< s resting at the bottom
    engine::WeakRef<engine::Object> pointDown;         ///< the block's bottom mark
    engine::WeakRef<engine::Object> pointUp;           ///< the block's top mark
    engine::WeakRef<engine::Object> target;            ///< the crushing block (a BlockFallItem)
    engine::WeakRef<engine::ParticleSystem> particle;  ///< the impact dust, under the block
    bool canMoveDown = true;                           ///< armed
    engine::WeakRef<BlockFallItem> blockFallItem;      ///< on `target`, found on the first frame

    /// Builds the trigger zone at the map rectangle's size.
    void onCreate() override;
    void onStart() override;
    void onTriggerEnter(engine::Collider& other) override;
    void Move();

  private:
    /// At the bottom: the thump, then the rest and the rise.
    void landed();
    void rise();
    void PlayEffect();
};

}  // namespace hazards
