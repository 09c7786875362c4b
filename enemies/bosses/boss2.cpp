// SPDX-License-Identifier: MIT
#include "enemies/bosses/boss2.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "enemies/base/enemy_parts.h"
#include "enemies/bosses/boss2_model.h"
#include "enemies/bosses/boss_parts.h"
#include "enemies/bosses/boss_ui.h"
#include "enemies/bosses/skill_boss2.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tween_manager.h"
#include "gameplay/layers/layers.h"
#include "toolkit/audio/audio_manager.h"

namespace enemies {

namespace {
// There must be one name per spot. If kSpots grew without new names, the remaining entries would
// be null pointers.
constexpr const char* kSpotNames[Boss2::kSpots] = {"lightEffect0", "lightEffect1", "lightEffect2",
                                                   "lightEffect3", "lightEffect4", "lightEffect5",
                                                   "lightEffect6", "lightEffect7"};
}

// point1 and point2 must be set before this runs, because the spots are placed once, here. If
// either is missing no spots are made, and the lightning skill still keeps its timing but marks
// nothing, since each use checks the spot's reference first.
void Boss2::onCreate() {
    engine::Scene& scene = object().scene();
    engine::Object& model = Boss2Model::build(scene, object());
    BuildBody({2.4f, Boss2Model::kHeight, 1.6f}, Boss2Model::animator(), "Stormhorn");
    shootPosition = &BossParts::point(scene, object(), "shootPosition", {0, 2.3f, 1.2f});
    effectSkill3 = BossParts::find(model, "effectSkill3");
    effectGore = &BossParts::goreTrail(scene, object(), {0, 0.4f, -1.2f}, {0.6f, 0.7f, 0.9f, 0.9f});
    chargeWarning = &BossParts::groundStreak(scene, object(), 1.6f);
    EnemyParts::aimMarker(scene, *this, {0.0f, 1.2f, 0.0f});
    EnemyParts::dissolve(scene, *this, model, {0.0f, 1.2f, 0.0f});
    // The spots lie evenly across the arena, spot 0 at point1's end; they are the arena's, not
    // the body's, so they do not run with the charge.
    if (engine::Object* a = point1.get())
        if (engine::Object* b = point2.get()) {
            engine::Object& row = scene.createObject("lightEffect");
            const glm::vec3 from = a->transform().position(), to = b->transform().position();
            for (int i = 0; i < kSpots; ++i) {
                SkillBoss2& spot = SkillBoss2::Build(scene, row, kSpotNames[i], kBoltHeight);
                // Dividing by kSpots - 1 puts the first and last spots exactly on the two points.
                // With points at x = -7 and 7, spot 3 lies at -7 + 14 * 3 / 7 = -1. The height
                // comes from point1 alone.
                const float t = static_cast<float>(i) / static_cast<float>(kSpots - 1);
                spot.transform().setPosition(glm::vec3(from.x + (to.x - from.x) * t, from.y, 0.0f));
                lightEffect[i] = &spot.object();
            }
        }
}

void Boss2::onStart() {
    // The terrain's bodies are all in the world by the first frame.
    for (int i = 0; i < kSpots; ++i)
        if (engine::Object* spot = lightEffect[i].get())
            sheltered[i] = !BossParts::openSky(engine(), spot->transform().position(), kBoltHeight);
    // yaw_ is kept in degrees and converted only for the quaternion. Both are set together so that
    // the stored angle matches the pose.
    yaw_ = FacingYaw(isLeft);
    transform().setLocalRotation(glm::angleAxis(glm::radians(yaw_), glm::vec3(0, 1, 0)));
    BossPattern::onStart();
}

// Any number other than 1 or 2 runs the volley, so raising skillCount() needs a new case here too.
engine::Routine Boss2::Skill(int n) {
    if (n == 1) return Skill1();
    if (n == 2) return Skill2();
    return Skill3();
}

engine::Routine Boss2::Skill1() {
    Voice("boss2Voice");
    SetSkill(1);
    if (engine::Object* to = ChargeTarget())
        BossParts::showStreak(chargeWarning.get(),
                              std::abs(to->transform().position().x - transform().position().x),
                              kChargeWindUp);
    // A pointer to a Boss2 method does not convert to a BossPattern one by itself, hence the cast.
    // It holds only while the callback is invoked on a Boss2.
    co_await Charge(kChargeWindUp, static_cast<void (BossPattern::*)()>(&Boss2::ArriveCharge));
}

void Boss2::ArriveCharge() {
    EndCharge();
}

// Waves are started, not awaited, so kWaveGap runs from one wave's start to the next. The gap also
// follows the last wave: three waves take 3 * 1.5 + 0.5 = 5 s before StratSKill is called.
engine::Routine Boss2::Skill2() {
    auto& random = Dice();
    lastWaves = random.intInclusive(1, 3);
    for (int i = 0; i < lastWaves; ++i) {
        startRoutine(Wave());
        co_await engine::wait(kWaveGap);
    }
    co_await engine::wait(kAfterWaves);
    StratSKill();
}

engine::Routine Boss2::Wave() {
    Voice("boss2Voice");
    SetSkill(2);
    co_await engine::wait(kWaveWindUp);
    SetSkill(0);
    // The spot at its own end is spared (1-7 from the left end, 0-6 from the right), and so is
    // one under rock.
    std::array<int, kSpots> allowed{};
    int n = 0;
    for (int i = isLeft ? 1 : 0; i < (isLeft ? kSpots : kSpots - 1); ++i)
        if (!sheltered[i]) allowed[n++] = i;
    auto& random = Dice();
    // Shelter can leave fewer than three spots, so the draw is capped at n. With n = 0 the loop is
    // skipped and the empty range 0 to -1 is never asked for.
    lastStruckCount = std::min(random.intInclusive(3, 4), n);
    // A partial shuffle: the first picks are distinct spots drawn uniformly.
    for (int i = 0; i < lastStruckCount; ++i) {
        // From the left end with no rock, the list is 1 to 7. Drawing j = 4 first picks spot 5 and
        // moves spot 1 to index 4, where it can still be drawn later.
        const int j = random.intInclusive(i, n - 1);
        std::swap(allowed[i], allowed[j]);
        lastStruck[i] = allowed[i];
        if (engine::Object* spot = lightEffect[allowed[i]].get()) spot->setActive(true);
    }
}

// The growth takes 0.25 s, just under the kGlowIn of 0.27 s that Skill3 waits, so the orb is full
// before the shot. The scale must be 0 beforehand for it to swell from nothing.
void Boss2::GatherGlow() {
    if (engine::Object* glow = effectSkill3.get()) {
        glow->setActive(true);
        if (auto* tweens = engine::TweenManager::current()) tweens->scale(*glow, 0.9f, 0.25f);
    }
}

engine::Routine Boss2::Skill3() {
    Voice("boss2Voice");
    SetSkill(3);
    GatherGlow();
    co_await engine::wait(kGlowIn);
    auto& random = Dice();
    // The aim range is mirrored with the boss's end, so the orbs go towards the far side from
    // either one.
    const float lo = isLeft ? 0.5f : -5.5f, hi = isLeft ? 5.5f : -0.5f;
    // k counts the shots after the first. The loop includes i = k, so a draw of 1 to 3 gives 2 to
    // 4 shots.
    const int k = random.intInclusive(1, 3);
    lastVolley = k + 1;
    for (int i = 0; i <= k; ++i) {
        Voice("boss2Shoot");
        ShootParabol("bulletBoss2", shootPosition.get(), {random.floatInclusive(lo, hi), 5.0f, 0.0f});
        // The weak reference is read again after each wait, because the glow may have been
        // destroyed while the routine was suspended.
        engine::Object* glow = effectSkill3.get();
        if (glow) glow->setActive(false);
        if (i < k) {
            if (glow) glow->transform().setLocalScale(glm::vec3(0.0f));
            co_await engine::wait(kBetweenShots);
            GatherGlow();
            co_await engine::wait(kGlowIn);
        }
    }
    // The reset inside the loop is skipped after the last shot, so it is done here, ready for the
    // next volley.
    if (engine::Object* glow = effectSkill3.get()) glow->transform().setLocalScale(glm::vec3(0.0f));
    SetSkill(0);
    co_await engine::wait(kAfterVolley);
    StratSKill();
}

// Death can come in the middle of a wind-up, when the glow or the charge streak is still showing,
// so both are hidden whatever skill was running.
void Boss2::DeathCleanup() {
    if (engine::Object* glow = effectSkill3.get()) glow->setActive(false);
    if (engine::Object* w = chargeWarning.get()) w->setActive(false);
}

void Boss2::DeathAnim() {
    BossParts::collapse(*this);
}

}  // namespace enemies
