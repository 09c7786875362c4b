// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/weak_ref.h"
#include "hazards/common/piece.h"

namespace engine {
class ParticleSystem;
}

namespace hazards {

/// A stamping crusher, forever from the level's start: it shakes and lifts a little, slams down
/// to `pointEnd`'s height, thumps (dust; with `isDame` also a sound while seen and a camera
/// shake), rests, rises to `pointStart`'s height and rests again. Touching the hero while it
/// falls costs him three hearts; resting or rising it is only a block.
class SpikeDam : public Piece {
  public:
    /// s of the shake before each fall (at most the rest at the top).
    static constexpr float kWindUp = 0.45f;

    engine::WeakRef<engine::Object> pointStart;      ///< its top height
    engine::WeakRef<engine::Object> pointEnd;        ///< its bottom height
    float timeMoveDown = 0.35f;                      ///< s of the fall (sine-in)
    float timeMoveUp = 1.2f;                         ///< s of the rise (sine-in-out)
    float timeDelayDown = 0.6f;                      ///< s resting at the bottom
    float timeDelayUp = 1.0f;                        ///< s resting at the top
    float timeDelayStart = 0.0f;                     ///< s from the level's start to the first fall
    engine::WeakRef<engine::ParticleSystem> effect;  ///< the impact dust
    bool isMoveDown = false;                         ///< falling now
    bool isDame = true;                              ///< it hurts, shakes and sounds
    /// Seen by a camera now.
    bool isVisible() const { return isSeen(); }

    /// Builds the crusher, its kinematic body and solid collider at the map rectangle's size.
    void onCreate() override;
    void onStart() override;
    void onCollisionEnter(const engine::Collision& c) override;

  private:
    engine::Routine cycle();
    void landed();
};

}  // namespace hazards
