// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/weak_ref.h"
#include "hazards/common/piece.h"

namespace hazards {

/// A bed of spikes that sinks into its base and rises again, forever. Before they rise, the
/// spikes puff dust (with a sound while seen) and poke their tips out. The spikes hurt through
/// the hero's own contact rules (tag "Spike").
class SpikeTrapD : public Piece {
  public:
    static constexpr float kSunkY = -0.7f;  ///< the spikes' local y when sunk
    static constexpr float kPeek = 0.18f;   ///< how far the tips poke out before the rise

    engine::WeakRef<engine::Object> tartget;  ///< the spikes (made on creation)
    float timeMove = 0.25f;                   ///< s of each sink and rise
    float timeDelayStart = 0.0f;              ///< s before the first sink
    float timeDelayUp = 1.5f;                 ///< from the sink to the warning, plus 0.5 s
    float timeDelayDown = 1.5f;               ///< s standing up, less the rise
    float poinYStart = 0.0f;                  ///< the spikes' local y, captured on the first frame
    bool isVisible() const { return isSeen(); }

    /// Builds the base and the spikes as wide as the map rectangle, standing on its bottom.
    void onCreate() override;
    void onStart() override;

  private:
    engine::Routine cycle();
};

}  // namespace hazards
