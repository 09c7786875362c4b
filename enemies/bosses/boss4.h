// SPDX-License-Identifier: MIT
#pragma once

#include <array>

#include "enemies/bosses/boss_pattern.h"

namespace enemies {

class SpikeGroundBoss4;
class Skill3Boss4;

/// The fourth boss, the canyon golem. 5 s after its first frame it starts choosing among four
/// skills with equal chance:
/// 1. the slow charge: it trudges across the arena in 2.5 s, turns round over 1.5 s and rests;
/// 2. ground spikes: it slams both fists down and 3 or 4 of the eight spikes along the arena (never
///    the one at the far end from it) mark the ground, burst up 1 s later and sink 2.2 s after the
///    slam;
/// 3. falling rocks: it roars at the cliffs for 0.5 s, then 3 or 4 of the eight spots over the arena
///    (never the one over its own end, nor one with rock over it: an overhang shelters the floor
///    under it) drop a rock, each over a warning mark on the ground;
/// 4. three shots: its fist glows (0.27 s), then three boulders along the ground 0.85 s apart.
/// Its death plays its crumbling and pauses every running tween (a spike caught rising stops).
class Boss4 : public BossPattern {
  public:
    static constexpr float kFirstSkill = 5.0f;
    static constexpr float kCharge = 2.5f;
    static constexpr float kChargeWait = 3.0f;
    static constexpr float kTurn = 1.5f;
    static constexpr float kAfterTurn = 2.5f;
    static constexpr float kSlam = 0.2f;
    static constexpr float kSpikesUp = 1.0f;
    static constexpr float kAfterSpikes = 1.5f;
    static constexpr float kRoar = 0.5f;
    static constexpr float kAfterRocks = 1.5f;
    static constexpr float kShotWindUp = 0.27f;
    static constexpr float kBetweenShots = 0.85f;
    static constexpr float kAfterShots = 1.5f;
    static constexpr float kRockHeight = 9.0f;  ///< over the arena's floor
    static constexpr int kSpots = 8;

    std::array<engine::WeakRef<SpikeGroundBoss4>, kSpots> spikeGround;  ///< spike 0 at point1's end
    std::array<engine::WeakRef<engine::Object>, kSpots> rockBullet;     ///< spot 0 over point1's end
    engine::WeakRef<engine::Object> fistGlow;

    std::array<int, 4> lastPicked{};  ///< spikes or rock spots of the last skill 2 or 3
    int lastPickedCount = 0;
    int shotsFired = 0;                    ///< shots of the last skill 4
    std::array<bool, kSpots> sheltered{};  ///< rock over the spot (found on the first frame): no rock falls

    Boss4() { heart = 160, dame = 1, deathForce = false, timeShowEffect = 1.0f; }

    void onCreate() override;
    void onStart() override;
    void DeathAnim() override;

  protected:
    float firstSkillDelay() const override { return kFirstSkill; }
    int skillCount() const override { return 4; }
    engine::Routine Skill(int n) override;
    void DeathAnimator() override;
    void DeathCleanup() override;

  private:
    engine::Routine Skill1();
    engine::Routine Skill2();
    engine::Routine Skill3();
    engine::Routine Skill4();
    /// Picks 3 or 4 distinct numbers of first … first + 6 into lastPicked, leaving out the
    /// sheltered spots when asked.
    void Pick(int first, bool openSkyOnly = false);
    void ArriveCharge();
};

}  // namespace enemies
