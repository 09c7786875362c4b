// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "enemies/base/enemy_base.h"
#include "engine/core/random.h"

namespace engine {
class AnimatorController;
class Random;
class Image;
}  // namespace engine

namespace enemies {

class BossUI;

/// What every boss shares: after `firstSkillDelay` it starts its first skill; each skill is a
/// timed routine that ends by choosing the next (a fresh uniform draw from 1 to `skillCount`, so
/// a skill may repeat), one at a time, until the boss dies. Each hit lowers the screen heart bar;
/// the killing hit switches off the extra colliders, stops the animator and the running skill
/// (where it stands; tweens it started run to their end), lets the boss tidy up, and posts
/// EventID.BossDeath, which opens the arena's exit (DoorMoveBoss1).
class BossPattern : public EnemyBase {
  public:
    std::vector<engine::WeakRef<engine::Object>> collider;  ///< extra colliders, off at death
    engine::WeakRef<engine::Object> shootPosition;          ///< where its projectiles start
    bool isLeft = false;                          ///< on the arena's left: it faces and fires towards +x
    engine::WeakRef<engine::Image> bossHeartBar;  ///< the screen bar's fill
    engine::WeakRef<BossUI> bossUI;

    int lastSkill = 0;  ///< the skill drawn last (0 before the first)
    int skillsStarted = 0;

    /// The base set-up, then the first skill after `firstSkillDelay`.
    void onStart() override;
    /// Draws and starts the next skill; nothing once dead.
    void StratSKill();
    void TakeDame() override;

    /// The yaw (degrees about y) that faces +x (90) or −x (−90); models face the camera at 0.
    static float FacingYaw(bool towardsPlusX) { return towardsPlusX ? 90.0f : -90.0f; }

  protected:
    static constexpr float kChargeSeconds = 1.3f;
    static constexpr float kChargeWait = 2.5f;
    static constexpr float kTurnSeconds = 1.0f;
    static constexpr float kAfterTurn = 1.5f;
    static constexpr float kNearPoint1 = 0.3f;
    /// The random numbers its draws come from: by default its own series (draws_).
    virtual engine::Random& Dice();
    virtual float firstSkillDelay() const = 0;
    virtual int skillCount() const = 0;
    /// The routine of skill n (1 … skillCount); it ends with StratSKill().
    virtual engine::Routine Skill(int n) = 0;
    /// Extra tidying at death (a glow to hide …), after the skill is stopped.
    virtual void DeathCleanup() {}
    /// What the animator does at death: by default it stops where it is.
    virtual void DeathAnimator();

    /// The charge both horned bosses share: wait `windUp` after the opening, then run to the
    /// other end of the arena in 1.3 s (the far point unless within 0.3 of point1), calling
    /// `arrived` when there; wait 2.5 s from the start of the run, turn round over 1 s (animator
    /// bool "IsRotate" meanwhile) and wait 1.5 s.
    engine::Routine Charge(float windUp, void (BossPattern::*arrived)(), float run = kChargeSeconds,
                           float runWait = kChargeWait, float turn = kTurnSeconds,
                           float afterTurn = kAfterTurn);
    /// Where the charge goes from here.
    engine::Object* ChargeTarget() const;
    /// Ends a charge: "Skill" back to 0, the trail off, the side flipped.
    void EndCharge();
    engine::WeakRef<engine::Object> effectGore;  ///< the charge trail (a particle object)

    /// The body every boss stands on, called from its onCreate: tagged and layered as a shootable
    /// enemy, a kinematic body with a box `size` standing on its feet, its animator on
    /// `controller`, and the screen heart bar under `name`, whose sound the animator's
    /// "PlayAudio" events play; it also seeds the boss's own series (draws_).
    void BuildBody(glm::vec3 size, std::shared_ptr<const engine::AnimatorController> controller,
                   const char* name);

    void SetSkill(int n);
    void Voice(const char* clip);
    /// The boss warning (BossUI's alarm) and a flash of the body's glow.
    void Warn();

    /// The boss's own random series, seeded from the game's as the boss is built with its level:
    /// every skill and spot it picks comes from it (through Dice()), so nothing that draws from
    /// the game's series later (each shot's sound, each hit's shake, what the screens draw)
    /// changes which skill comes next; a fight replays the same from the same level start.
    engine::Random draws_;
    float yaw_ = -90.0f;
    void (BossPattern::*arrived_)() = nullptr;
    engine::TweenHandle turn_;
};

}  // namespace enemies
