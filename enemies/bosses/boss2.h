// SPDX-License-Identifier: MIT
#pragma once

#include <array>

#include "enemies/bosses/boss_pattern.h"

namespace enemies {

class SkillBoss2;

/// The second boss, the storm ram. 3 s after its first frame it starts choosing among three
/// skills with equal chance:
/// 1. the charge, as the boar's but with a shorter wind-up (0.83 s) and no crash;
/// 2. lightning: one to three waves 1.5 s apart; each wave (a bellow, 0.5 s of "Skill" 2) marks 3
///    or 4 of the arena's eight spots, never the one at its own end nor one with rock over it (an
///    overhang shelters the floor under it), which strike 1 s later;
/// 3. the volley: its horns gather a glow (0.27 s), then it lobs 2 to 4 crackling orbs in arcs
///    towards the far side, 0.82 s apart, the glow gathering again before each.
class Boss2 : public BossPattern {
  public:
    static constexpr float kFirstSkill = 3.0f;
    static constexpr float kChargeWindUp = 0.83f;
    static constexpr float kWaveGap = 1.5f;
    static constexpr float kWaveWindUp = 0.5f;
    static constexpr float kAfterWaves = 0.5f;
    static constexpr float kGlowIn = 0.27f;
    static constexpr float kBetweenShots = 0.55f;
    static constexpr float kAfterVolley = 1.5f;
    static constexpr int kSpots = 8;

    std::array<engine::WeakRef<engine::Object>, kSpots> lightEffect;  ///< spot 0 at point1's end
    engine::WeakRef<engine::Object> effectSkill3;                     ///< the volley's charging glow
    engine::WeakRef<engine::Object> chargeWarning;

    int lastWaves = 0;                ///< waves of the last lightning skill
    int lastVolley = 0;               ///< shots of the last volley
    std::array<int, 4> lastStruck{};  ///< spots of the last wave (-1: none)
    int lastStruckCount = 0;
    std::array<bool, kSpots> sheltered{};  ///< rock over the spot (found on the first frame): never struck

    static constexpr float kBoltHeight = 9.0f;  ///< over the floor

    Boss2() { heart = 80, dame = 1, deathForce = false, timeShowEffect = 1.0f; }

    void onCreate() override;
    void onStart() override;
    void DeathAnim() override;

  protected:
    float firstSkillDelay() const override { return kFirstSkill; }
    int skillCount() const override { return 3; }
    engine::Routine Skill(int n) override;
    void DeathCleanup() override;

  private:
    engine::Routine Skill1();
    engine::Routine Skill2();
    engine::Routine Skill3();
    engine::Routine Wave();
    void ArriveCharge();
    void GatherGlow();
};

}  // namespace enemies
