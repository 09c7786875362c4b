// SPDX-License-Identifier: MIT
#pragma once

namespace gameplay {

class Player;

/// What the hero asks of the level around him. The level controller implements it; heroes in
/// test scenes and in the sandbox have none around them.
class HeroHost {
  public:
    virtual ~HeroHost() = default;

    /// The live host of the loaded scenes, or none.
    static HeroHost* Live();

    /// A hero has set himself up; the host takes him as the current one when it has none yet.
    virtual void OnHeroReady(Player& hero) = 0;
    /// The level being played.
    virtual int Level() const = 0;
    /// A checkpoint was reached in this run.
    virtual bool ReachedCheckPoint() const = 0;
    /// The hand button is held.
    virtual bool PullBoxHeld() const = 0;
    /// Brings the hero back at the return point (one life spent while lives last).
    virtual void Revivel() = 0;
    /// Re-creates the hero where he stands, in the trial skin.
    virtual void TrySkinInGame() = 0;
};

}  // namespace gameplay
