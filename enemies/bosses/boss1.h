// SPDX-License-Identifier: MIT
#pragma once

#include "enemies/bosses/boss_pattern.h"

namespace enemies {

/// The first boss, the bramble boar. 5 s after its first frame it starts choosing between two
/// skills with equal chance:
/// 1. the charge: a roar and 1.05 s of rearing up with a warning streak on the ground ahead, then
///    a 1.3 s run across the arena that crashes into the far wall (sound, dust, a camera shake);
///    it turns round and waits;
/// 2. the shot: its horn swells with light for 0.48 s, then it hurls a boulder along the ground
///    towards the side it faces.
class Boss1 : public BossPattern {
  public:
    static constexpr float kFirstSkill = 5.0f;
    static constexpr float kChargeWindUp = 1.05f;
    static constexpr float kShotWindUp = 0.48f;
    static constexpr float kAfterShot = 0.5f;

    engine::WeakRef<engine::Object> effectSmashAttack;   ///< the horn's swelling light
    engine::WeakRef<engine::Object> positionEffectWall;  ///< where the dust of a crash rises
    engine::WeakRef<engine::Object> chargeWarning;       ///< the streak on the ground ahead of a charge

    Boss1() { heart = 60, dame = 1, deathForce = false, timeShowEffect = 1.0f; }

    void onCreate() override;
    void onStart() override;
    void DeathAnim() override;

  protected:
    float firstSkillDelay() const override { return kFirstSkill; }
    int skillCount() const override { return 2; }
    engine::Routine Skill(int n) override;
    void DeathCleanup() override;

  private:
    engine::Routine Skill1();
    engine::Routine Skill2();
    void HitWall();
};

}  // namespace enemies
