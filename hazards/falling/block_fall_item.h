// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/weak_ref.h"
#include "hazards/common/piece.h"

namespace engine {
class ParticleSystem;
}

namespace hazards {

/// The crushing block of a TriggerFall: a heavy spiked stone that crushes the hero (three
/// hearts) when it comes down on him while it falls. From the side or from above, resting or
/// rising, it hurts nobody.
class BlockFallItem : public Piece {
  public:
    /// The hero is under the block when his feet are at least this far below its centre, units.
    static constexpr float kUnder = 0.5f;

    bool isDame = false;                           ///< falling: it crushes
    engine::WeakRef<engine::ParticleSystem> dust;  ///< the impact dust under it
    /// Seen by a camera now (kept by the model's visibility).
    bool isVisible() const { return isSeen(); }

    /// Builds the block, its kinematic body and solid collider at the map rectangle's size.
    void onCreate() override;
    void onCollisionEnter(const engine::Collision& c) override;
    /// Lifts and shakes the model: the block is about to fall.
    void WindUp(float seconds);
};

}  // namespace hazards
