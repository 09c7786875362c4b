// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/weak_ref.h"
#include "hazards/common/piece.h"

namespace hazards {

/// A laser between two emitters, blinking forever: off, a thin flickering line for the last
/// kWarn s (harmless), then the beam burns for `timeDelayOn` s. The beam hurts through the
/// hero's own contact rules (tag "Spike"). It runs along the long side of its map rectangle.
class LazeIteam : public Piece {
  public:
    static constexpr float kWarn = 0.6f;  ///< s of flicker before the beam (at most the off time)
    /// Where the burning zone waits while the beam is off, units under the laser.
    static constexpr float kAway = -1000.0f;

    float timeStart = 0.0f;                   ///< s from the level's start to the first beam
    float timeDelayOn = 1.5f;                 ///< s the beam burns
    float timeDelayOff = 1.5f;                ///< s it is off
    engine::WeakRef<engine::Object> laze;     ///< the beam's glow (made on creation)
    engine::WeakRef<engine::Object> warning;  ///< the flicker line (made on creation)

    void onCreate() override;
    void onStart() override;

  private:
    engine::Routine cycle();
    void showWarning(bool on);
    void burn(bool on);
    engine::WeakRef<engine::Object> burn_;  ///< the zone that hurts (tag "Spike")
};

}  // namespace hazards
