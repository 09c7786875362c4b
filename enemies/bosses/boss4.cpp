// SPDX-License-Identifier: MIT
#include "enemies/bosses/boss4.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <utility>

#include "enemies/base/enemy_parts.h"
#include "enemies/bosses/boss4_model.h"
#include "enemies/bosses/boss_parts.h"
#include "enemies/bosses/boss_ui.h"
#include "enemies/bosses/skill3_boss4.h"
#include "enemies/bosses/spike_ground_boss4.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tween_manager.h"
#include "gameplay/layers/layers.h"

namespace enemies {

namespace {
// Spikes and rocks are numbered alike from point1's end, one name per spot. An entry missing from
// either table would be a null pointer.
constexpr const char* kSpikeNames[Boss4::kSpots] = {"spikeGround0", "spikeGround1", "spikeGround2",
                                                    "spikeGround3", "spikeGround4", "spikeGround5",
                                                    "spikeGround6", "spikeGround7"};
constexpr const char* kRockNames[Boss4::kSpots] = {"rockBullet0", "rockBullet1", "rockBullet2",
                                                   "rockBullet3", "rockBullet4", "rockBullet5",
                                                   "rockBullet6", "rockBullet7"};
}  // namespace

void Boss4::onCreate() {
    engine::Scene& scene = object().scene();
    engine::Object& model = Boss4Model::build(scene, object());
    BuildBody({2.4f, Boss4Model::kHeight, 1.4f}, Boss4Model::animator(), "Emberstone");
    shootPosition = &BossParts::point(scene, object(), "shootPosition", {0, 0.7f, 1.6f});
    fistGlow = BossParts::find(model, "FistGlow");
    EnemyParts::aimMarker(scene, *this, {0.0f, 1.5f, 0.0f});
    EnemyParts::dissolve(scene, *this, model, {0.0f, 1.4f, 0.0f});
    // The spikes and rock spots lie evenly across the arena, number 0 at point1's end; they are
    // the arena's, not the body's, so they stay where they are when it moves.
    engine::Object* a = point1.get();
    engine::Object* b = point2.get();
    // Without both end points no spikes or rocks are made. Skill2 and Skill3 still play out their
    // timing then, since they check each reference before using it.
    if (!a || !b) return;
    engine::Object& row = scene.createObject("arenaBoss4");
    const glm::vec3 from = a->transform().position(), to = b->transform().position();
    for (int i = 0; i < kSpots; ++i) {
        // t goes from 0 to 1 inclusive, so the first and last spots sit exactly on the two points.
        // The height is point1's for all of them.
        const float t = static_cast<float>(i) / static_cast<float>(kSpots - 1);
        const glm::vec3 at(from.x + (to.x - from.x) * t, from.y, 0.0f);
        SpikeGroundBoss4& spike = SpikeGroundBoss4::Build(scene, row, kSpikeNames[i]);
        spike.transform().setPosition(at);
        // The spike is kept as its component because Skill2 calls Show and Hide on it; the rock is
        // kept as a plain object because Skill3 only activates it.
        spikeGround[i] = &spike;
        Skill3Boss4& rock = Skill3Boss4::Build(scene, row, kRockNames[i], kRockHeight);
        rock.transform().setPosition(at);
        rockBullet[i] = &rock.object();
    }
}

void Boss4::onStart() {
    // The terrain's bodies are all in the world by the first frame.
    for (int i = 0; i < kSpots; ++i)
        if (engine::Object* spot = rockBullet[i].get())
            sheltered[i] = !BossParts::openSky(engine(), spot->transform().position(), kRockHeight);
    // The stored yaw is in degrees and is applied at once, so that field and pose agree before the
    // base class starts.
    yaw_ = FacingYaw(isLeft);
    transform().setLocalRotation(glm::angleAxis(glm::radians(yaw_), glm::vec3(0, 1, 0)));
    BossPattern::onStart();
}

// Numbers other than 1 to 3 all fall through to Skill4.
engine::Routine Boss4::Skill(int n) {
    if (n == 1) return Skill1();
    if (n == 2) return Skill2();
    if (n == 3) return Skill3();
    return Skill4();
}

engine::Routine Boss4::Skill1() {
    Voice("boss3Voice");
    SetSkill(1);
    // The wind-up is 0, so no delay is asked for before the run; the pauses and the turn are
    // passed as explicit timings. The cast is needed because a Boss4 method pointer does not
    // convert to a BossPattern one implicitly, and it must be called on a Boss4.
    co_await Charge(0.0f, static_cast<void (BossPattern::*)()>(&Boss4::ArriveCharge), kCharge, kChargeWait,
                    kTurn, kAfterTurn);
}

void Boss4::ArriveCharge() {
    EndCharge();
}

// Chooses up to four distinct spots from the seven starting at first, and leaves them in
// lastPicked and lastPickedCount for Skill2 and Skill3 to read. With spots numbered 0 to 7, first
// has to be 0 or 1: a larger value would run past the last spot.
void Boss4::Pick(int first, bool openSkyOnly) {
    std::array<int, 7> allowed{};
    int n = 0;
    for (int i = first; i < first + 7; ++i)
        if (!openSkyOnly || !sheltered[i]) allowed[n++] = i;
    auto& random = Dice();
    // Shelter can leave fewer than three candidates, so the count is capped at n. With none left
    // it is 0, and the loop below does not draw from an empty range.
    lastPickedCount = std::min(random.intInclusive(3, 4), n);
    // A partial shuffle: the first picks are distinct and drawn uniformly.
    for (int i = 0; i < lastPickedCount; ++i) {
        // With first = 1 and nothing excluded, a first draw of 5 picks spot 6 and moves spot 1
        // into its place, still open to later draws. Only the first lastPickedCount entries are
        // written, so readers must stop there.
        std::swap(allowed[i], allowed[random.intInclusive(i, n - 1)]);
        lastPicked[i] = allowed[i];
    }
}

engine::Routine Boss4::Skill2() {
    Voice("boss3Voice");
    SetSkill(2);
    // Never the spike at the far end from it: 0-6 from the left end, 1-7 from the right.
    Pick(isLeft ? 0 : 1);
    // The spikes are told to show as the slam begins, not after it, so kSlam and kSpikesUp both
    // pass before they are hidden.
    for (int i = 0; i < lastPickedCount; ++i)
        if (SpikeGroundBoss4* spike = spikeGround[lastPicked[i]].get()) spike->Show();
    co_await engine::wait(kSlam);
    SetSkill(0);
    co_await engine::wait(kSpikesUp);
    // Hiding goes over the whole row, so it does not depend on what lastPicked holds by now.
    for (auto& ref : spikeGround)
        if (SpikeGroundBoss4* spike = ref.get()) spike->Hide();
    co_await engine::wait(kAfterSpikes);
    StratSKill();
}

engine::Routine Boss4::Skill3() {
    Voice("boss3Voice");
    SetSkill(3);
    co_await engine::wait(kRoar);
    SetSkill(0);
    // Never the spot over its own end (1-7 from the left end, 0-6 from the right), nor one under rock.
    Pick(isLeft ? 1 : 0, true);
    for (int i = 0; i < lastPickedCount; ++i)
        if (engine::Object* spot = rockBullet[lastPicked[i]].get()) spot->setActive(true);
    co_await engine::wait(kAfterRocks);
    StratSKill();
}

engine::Routine Boss4::Skill4() {
    Voice("boss3Voice");
    SetSkill(4);
    shotsFired = 0;
    engine::Object* glow = fistGlow.get();
    // The glow was only hidden after the last burst and kept its full size, so it is set back to
    // zero before growing again over the wind-up.
    if (glow) {
        glow->transform().setLocalScale(glm::vec3(0.0f));
        glow->setActive(true);
        if (auto* tweens = engine::TweenManager::current()) tweens->scale(*glow, 1.0f, kShotWindUp);
    }
    co_await engine::wait(kShotWindUp);
    // The direction is fixed before the burst, so all three shots fly level along x towards the
    // far end.
    const glm::vec3 direction(isLeft ? 1.0f : -1.0f, 0.0f, 0.0f);
    for (int i = 0; i < 3; ++i) {
        Voice("boss2Shoot");
        ShootLine("bulletBoss1", shootPosition.get(), direction);
        ++shotsFired;
        // There is no wait after the third shot, so the burst lasts two gaps and kAfterShots
        // follows directly.
        if (i < 2) co_await engine::wait(kBetweenShots);
    }
    // The glow stays lit through all three shots. Its reference is read afresh because the pointer
    // taken at the start may be stale after the waits.
    if (engine::Object* g = fistGlow.get()) g->setActive(false);
    SetSkill(0);
    co_await engine::wait(kAfterShots);
    StratSKill();
}

void Boss4::DeathAnimator() {
    if (engine::Animator* a = anim.get()) a->setTrigger("Death");
}

void Boss4::DeathCleanup() {
    // Death can interrupt Skill4 before it reaches its own hiding of the glow, so that is done
    // here as well.
    if (engine::Object* g = fistGlow.get()) g->setActive(false);
    // The call names no target, so it is not limited to the glow's growth; keep that in mind when
    // adding tweens that should outlast the boss.
    if (auto* tweens = engine::TweenManager::current()) tweens->pauseAll();
}

void Boss4::DeathAnim() {
    BossParts::collapse(*this);
}

}  // namespace enemies
