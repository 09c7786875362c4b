// SPDX-License-Identifier: MIT
#pragma once

#include "gameplay/pickups/reward_target.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace gameplay {

/// A caged character to rescue: the hero shoots the cage open, the character cheers and
/// teleports away, and the level's win offers its skin on the new-skin screen. A cage shows on
/// the player's frontier level and beyond only; on a replay of an earlier level it hides, yet
/// still names its skin as the level's rescue.
class Cage : public RewardTarget {
  public:
    static constexpr double kCheerAfter = 0.5;   ///< s from the break to the cheer
    static constexpr double kTeleportAfter = 2;  ///< s of cheering before the teleport

    int id = 12;  ///< the caged character's skin id in the skin catalogue
    engine::WeakRef<engine::ParticleSystem> TeleParticle;
    engine::WeakRef<engine::ParticleSystem> destroyCageParticle;
    engine::WeakRef<engine::Object> cageObj;  ///< the bars
    engine::WeakRef<engine::Animator> anim;   ///< the caged character's

    /// Builds the cage, the character in skin `id`, the effects, hit box, aim marker and bar.
    void onCreate() override;
    void onStart() override;
    void TakeDame() override;

    /// Whether a cage of level `level` shows while the frontier is `frontier`.
    static bool ShowsOn(int level, int frontier) { return level >= frontier; }

  private:
    engine::Routine Rescue();
};

}  // namespace gameplay
