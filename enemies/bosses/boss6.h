// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <vector>

#include "enemies/bosses/boss_pattern.h"
#include "engine/core/random.h"

namespace engine {
class Collider;
}

namespace enemies {

class Skill1Boss6;
class SpawBoss6;

/// The sixth boss, the crystal warden, standing at one end of an arena centred on the world's
/// origin. It wakes from its crystal bed (SpawBoss6: 5.5 s after the level starts), and 3 s
/// later starts choosing among four skills with equal chance, each announced by its voice and
/// the screen's alarm:
/// 1. mines: four crystal mines fly out 0.1 s apart, wander the arena for 4 s, stop with their
///    fuses glowing and burst 1.5 s later (each 5.5 s after it flew out);
/// 2. rain: fists to the sky for 0.5 s, then 30–40 shards fall, one every 0.2 s, each onto a
///    rune that lights on the floor 1 s before it lands (x a whole number from −4 to 3);
/// 3. slam: a mark lights on the floor under the hero for 1 s, the boss slams 0.25 s after it
///    goes out and crystals burst from the marked floor for 0.2 s;
/// 4. spin: a ring on the floor and two crystal storms beside it, live for the whole 3 s of the
///    skill; it spins 1 s in.
/// Its death cracks it and sinks it into its bed, pauses every running tween and switches off its
/// hit zones and marks; mines and shards already out finish their course.
class Boss6 : public BossPattern {
  public:
    static constexpr float kFirstSkill = 3.0f;
    static constexpr int kMines = 4;
    static constexpr float kBetweenMines = 0.1f;
    static constexpr float kMinesWander = 4.0f;
    static constexpr float kClench = 0.2f;
    static constexpr float kAfterMines = 2.0f;
    static constexpr float kRainWindUp = 0.5f;
    static constexpr float kBetweenShards = 0.2f;
    static constexpr int kMinShards = 30, kMaxShards = 40;
    static constexpr float kAfterRain = 2.5f;
    static constexpr float kSlamWarning = 1.0f;
    static constexpr float kSlamPose = 0.1f;
    static constexpr float kSlamFall = 0.25f;
    static constexpr float kSlamHit = 0.2f;
    static constexpr float kSlamBurst = 0.45f;  ///< its crystals show, the first 0.2 s hurting
    static constexpr float kAfterSlam = 1.5f;
    static constexpr float kSlamHalfWidth = 1.4f;
    static constexpr float kSpinWarning = 1.0f;
    static constexpr float kSpinTick = 0.1f;
    static constexpr float kSpinEnd = 0.3f;
    static constexpr float kAfterSpin = 1.5f;
    static constexpr float kSpinReach = 3.0f;  ///< from its centre, each side

    std::vector<engine::WeakRef<Skill1Boss6>> skill1Boss4;        ///< the mines, in the order they fly
    engine::WeakRef<engine::Object> waringSkill4;                 ///< the spin's ring
    engine::WeakRef<engine::Object> waringSkill3;                 ///< the slam's mark
    std::vector<engine::WeakRef<engine::Object>> colliderSkill4;  ///< the spin's hit zones
    engine::WeakRef<engine::Object> hitSkill3;                    ///< the slam's burst and hit zone
    engine::WeakRef<SpawBoss6> spawn;
    engine::WeakRef<engine::Collider> bodyCollider;

    float wakeDistance = 0.0f;  ///< its entrance waits for the hero this near along x (0: the level's start)
    int shardsPlanned = 0;      ///< of the last rain
    int shardsDropped = 0;

    Boss6() { heart = 300, dame = 1, deathForce = false, timeShowEffect = 1.5f; }

    /// Builds the body, its marks and zones, the mines and the entrance, and lies dormant: this
    /// component and the body's collider stay off until the entrance ends.
    void onCreate() override;
    /// The boss's own series (skills, shard columns), which its mines' wanderings also draw from.
    engine::Random& Draws() { return draws_; }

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
    /// Where the slam lands: under the hero, kept inside the arena and clear of its own body.
    float SlamX() const;
    void SetZones(bool on);
};

}  // namespace enemies
