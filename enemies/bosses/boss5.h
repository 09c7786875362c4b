// SPDX-License-Identifier: MIT
#pragma once

#include <array>

#include "enemies/bosses/boss_pattern.h"
#include "engine/core/random.h"
#include "toolkit/events/event_listener.h"

namespace enemies {

/// The fifth boss, the crystal beast. 4 s after its first frame it starts choosing among three
/// skills with equal chance (only the first two while floor tiles are down, so the floor never
/// drops twice at once):
/// 1. the long charge: it lowers its horn and gallops across the arena in 3.5 s (a red streak
///    marks its run), turns round over 1.5 s and rests;
/// 2. the shot: its horn fills with light for 0.35 s, then a crystal shard flies along the ground;
/// 3. the dropping floor: it rears and stamps, and 2 or 3 of the six floor tiles in the middle
///    of the arena glow with cracks and sink 1.5 over 5 s onto the crystal spikes beneath; 10 s
///    after the stamp they rise again over 3 s. The tiles rest flush with the floor at point1
///    (at y 0.5 for a floor at y 1), over a hole the map leaves for them.
/// The hero's revive puts the floor back at once, so that he has ground to stand on. Its death
/// pauses every running tween (tiles stop where they are); a rise that comes due afterwards
/// still runs.
class Boss5 : public BossPattern {
  public:
    static constexpr float kFirstSkill = 4.0f;
    static constexpr float kCharge = 3.5f;
    static constexpr float kChargeWait = 3.8f;
    static constexpr float kTurn = 1.5f;
    static constexpr float kAfterTurn = 2.5f;
    static constexpr float kChargeWarning = 1.0f;  ///< s the streak pulses ahead of the run
    static constexpr float kShotWindUp = 0.35f;
    static constexpr float kAfterShot = 2.5f;
    static constexpr float kStamp = 0.2f;
    static constexpr float kAfterStamp = 2.0f;
    static constexpr float kSink = 5.0f;
    static constexpr float kGroundBack = 10.0f;  ///< s from the stamp to the rise
    static constexpr float kRise = 3.0f;
    static constexpr float kSinkDepth = 1.5f;  ///< how far a tile sinks
    static constexpr float kTileWidth = 2.0f;
    static constexpr int kTiles = 6;

    bool useSkillGround = false;  ///< some tiles are down or on their way down
    /// World y of a tile at rest: its top flush with the floor at point1 (0.5 for a floor at y 1).
    float groundUp = 0.5f;
    float groundDown = -1.0f;  ///< world y of a sunk tile, kSinkDepth under groundUp
    std::array<engine::WeakRef<engine::Object>, kTiles> ground;  ///< tile 0 at point1's side
    engine::WeakRef<engine::Object> hornGlow;
    engine::WeakRef<engine::Object> chargeWarning;

    std::array<int, 3> lastPicked{};  ///< the tiles of the last drop
    int lastPickedCount = 0;

    Boss5() { heart = 120, dame = 1, deathForce = false, timeShowEffect = 1.2f; }

    void onCreate() override;
    void onStart() override;
    void onEnable() override;
    void onDisable() override;

    /// Every tile under its resting height rises back to it over 3 s; the first to arrive
    /// clears useSkillGround.
    void ShowGround();
    /// Every tile under its resting height is put back at once, its movement stopped.
    void ResetGround();
    /// The hero came back: every tile's movement is rewound and stopped and the tile put back.
    void RevivelPlayer();

  protected:
    float firstSkillDelay() const override { return kFirstSkill; }
    int skillCount() const override { return useSkillGround ? 2 : 3; }
    engine::Routine Skill(int n) override;
    void DeathAnimator() override;
    void DeathCleanup() override;

  private:
    engine::Routine Skill1();
    engine::Routine Skill2();
    engine::Routine Skill3();
    void ArriveCharge();
    void OnRevivel(engine::Component*, const toolkit::EventParam&);
    void PutBack(engine::Object& tile);
    bool Below(const engine::Object& tile) const;
};

}  // namespace enemies
