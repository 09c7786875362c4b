// SPDX-License-Identifier: MIT
#include "enemies/bosses/boss5.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <utility>

#include "enemies/base/enemy_parts.h"
#include "enemies/bosses/boss5_model.h"
#include "enemies/bosses/boss_parts.h"
#include "enemies/bosses/floor_tile_boss5.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/tween/tween_manager.h"
#include "toolkit/events/event_dispatcher.h"

namespace enemies {

namespace {
// Runs the crystal beast's fight: it builds the model and the row of floor tiles, then hands out
// one of three coroutines when Skill is asked for a number. The tiles are the state that outlasts
// a skill: Skill3 sends some down and sets useSkillGround, which narrows the choice to the first
// two skills, and a delayed ShowGround raises them and clears it. The hero's revive arrives as an
// event and restores the floor at once, whatever the tiles were doing.
constexpr const char* kGroundNames[Boss5::kTiles] = {"ground0", "ground1", "ground2",
                                                     "ground3", "ground4", "ground5"};
}  // namespace

void Boss5::onCreate() {
    engine::Scene& scene = object().scene();
    engine::Object& model = Boss5Model::build(scene, object());
    BuildBody({3.0f, Boss5Model::kHeight, 1.6f}, Boss5Model::animator(), "Prismhorn");
    // The front of the beast is its local +z: the shard leaves its horn at the hero's height.
    shootPosition = &BossParts::point(scene, object(), "shootPosition", {0, 0.9f, 2.4f});
    hornGlow = BossParts::find(model, "HornGlow");
    chargeWarning = &BossParts::groundStreak(scene, object(), 1.8f);
    EnemyParts::aimMarker(scene, *this, {0.0f, 1.4f, 0.0f});
    EnemyParts::dissolve(scene, *this, model, {0.0f, 1.3f, 0.0f});
    // The six tiles lie side by side in the middle of the arena, tile 0 towards point1; they are
    // the arena's, so they stay when the beast moves.
    engine::Object* a = point1.get();
    engine::Object* b = point2.get();
    // Without both ends of the arena there is no middle to lay tiles round: the refs in ground
    // stay empty, and the loops over them skip empty ones.
    if (!a || !b) return;
    engine::Object& floor = scene.createObject("groundBoss5");
    // Half a thickness under point1 brings the tile's top level with it: a floor at y 1 gives 0.5
    // at rest and -1.0 when sunk.
    groundUp = a->transform().position().y - FloorTileBoss5::kThickness * 0.5f;
    groundDown = groundUp - kSinkDepth;
    const float mid = (a->transform().position().x + b->transform().position().x) * 0.5f;
    const float dir = b->transform().position().x >= a->transform().position().x ? 1.0f : -1.0f;
    for (int i = 0; i < kTiles; ++i) {
        // (kTiles - 1) * 0.5 is 2.5, so tiles 0 to 5 stand -5, -3, -1, 1, 3 and 5 from the middle;
        // dir mirrors the row when point1 is on the right.
        const float x = mid + dir * (static_cast<float>(i) - (kTiles - 1) * 0.5f) * kTileWidth;
        ground[i] = &FloorTileBoss5::Build(scene, floor, kGroundNames[i], {x, groundUp, 0.0f}, kTileWidth);
    }
}

void Boss5::onStart() {
    yaw_ = FacingYaw(isLeft);
    transform().setLocalRotation(glm::angleAxis(glm::radians(yaw_), glm::vec3(0, 1, 0)));
    BossPattern::onStart();
}

void Boss5::onEnable() {
    toolkit::EventDispatcher::RegisterListener(toolkit::EventID::Revivel,
                                               toolkit::bind(*this, &Boss5::OnRevivel));
}

void Boss5::onDisable() {
    toolkit::EventDispatcher::RemoveListener(toolkit::EventID::Revivel,
                                             toolkit::bind(*this, &Boss5::OnRevivel));
}

void Boss5::OnRevivel(engine::Component*, const toolkit::EventParam&) {
    RevivelPlayer();
}

engine::Routine Boss5::Skill(int n) {
    if (n == 1) return Skill1();
    if (n == 2) return Skill2();
    return Skill3();
}

engine::Routine Boss5::Skill1() {
    Voice("boss5Voice");
    SetSkill(1);
    if (engine::Object* to = ChargeTarget())
        BossParts::showStreak(chargeWarning.get(),
                              std::abs(to->transform().position().x - transform().position().x),
                              kChargeWarning);
    // Charge takes a pointer to a BossPattern method, hence the cast; C++ allows the call through
    // it as long as the object is a Boss5.
    co_await Charge(0.0f, static_cast<void (BossPattern::*)()>(&Boss5::ArriveCharge), kCharge, kChargeWait,
                    kTurn, kAfterTurn);
}

void Boss5::ArriveCharge() {
    EndCharge();
}

engine::Routine Boss5::Skill2() {
    Voice("boss5Voice");
    SetSkill(2);
    if (engine::Object* glow = hornGlow.get()) {
        // An earlier shot leaves the glow at full size, so it is shrunk to nothing before it
        // shows; it then swells for exactly the wait before the shard flies.
        glow->transform().setLocalScale(glm::vec3(0.0f));
        glow->setActive(true);
        if (auto* tweens = engine::TweenManager::current()) tweens->scale(*glow, 1.0f, kShotWindUp);
    }
    co_await engine::wait(kShotWindUp);
    Voice("boss2Shoot");
    ShootLine("bulletSkill2Boss5", shootPosition.get(), {isLeft ? 1.0f : -1.0f, 0.0f, 0.0f});
    SetSkill(0);
    if (engine::Object* glow = hornGlow.get()) glow->setActive(false);
    co_await engine::wait(kAfterShot);
    StratSKill();
}

engine::Routine Boss5::Skill3() {
    Voice("boss5Voice");
    SetSkill(3);
    std::array<int, kTiles> order{0, 1, 2, 3, 4, 5};
    auto& random = Dice();
    lastPickedCount = random.intInclusive(2, 3);
    auto* tweens = engine::TweenManager::current();
    // A partial shuffle: the picks are distinct and drawn uniformly.
    for (int i = 0; i < lastPickedCount; ++i) {
        // If the first draw is 4, the order becomes 4, 1, 2, 3, 0, 5 and tile 4 sinks; the next
        // draw starts at slot 1, so 4 cannot come up again.
        std::swap(order[i], order[random.intInclusive(i, kTiles - 1)]);
        lastPicked[i] = order[i];
        if (engine::Object* tile = ground[order[i]].get()) {
            FloorTileBoss5::Warn(tile, true);
            if (tweens) tweens->moveAxis(*tile, engine::AxisY, groundDown, kSink);
        }
    }
    useSkillGround = true;
    co_await engine::wait(kStamp);
    SetSkill(0);
    // Runs apart from this coroutine, which ends 2.2 s after its start: the tiles are down at 5 s,
    // start back at 10.2 s and are home at 13.2 s, with other skills possible meanwhile.
    invoke(kGroundBack, [this] { ShowGround(); });
    co_await engine::wait(kAfterStamp);
    StratSKill();
}

void Boss5::ShowGround() {
    auto* tweens = engine::TweenManager::current();
    if (!tweens) return;
    for (auto& ref : ground) {
        engine::Object* tile = ref.get();
        if (!tile || !Below(*tile)) continue;
        // The beast may be gone (dissolved) before its floor is back up.
        engine::WeakRef<Boss5> self(this);
        // Only the beast is held weakly and checked; the cracks are cleared even when it is gone.
        // They stay lit until the tile is home.
        tweens->moveAxis(*tile, engine::AxisY, groundUp, kRise).onComplete([self, tile] {
            FloorTileBoss5::Warn(tile, false);
            if (Boss5* b = self.get()) b->useSkillGround = false;
        });
    }
}

bool Boss5::Below(const engine::Object& tile) const {
    // A tile tweened back up may land a hair off its height; that is not "down".
    return tile.transform().position().y < groundUp - 1e-3f;
}

void Boss5::PutBack(engine::Object& tile) {
    // Only the height changes. A tween still running on the tile would move it off again, so
    // callers stop the tweens first.
    glm::vec3 p = tile.transform().position();
    p.y = groundUp;
    tile.transform().setPosition(p);
    FloorTileBoss5::Warn(&tile, false);
}

void Boss5::ResetGround() {
    auto* tweens = engine::TweenManager::current();
    for (auto& ref : ground) {
        engine::Object* tile = ref.get();
        if (!tile || !Below(*tile)) continue;
        // A tile still on its way down would otherwise go on sinking from its resting height.
        if (tweens) tweens->killAll(*tile);
        PutBack(*tile);
    }
    useSkillGround = false;
}

void Boss5::RevivelPlayer() {
    auto* tweens = engine::TweenManager::current();
    for (auto& ref : ground) {
        engine::Object* tile = ref.get();
        if (!tile) continue;
        if (tweens) {
            // The rewind has to precede the kill, which leaves nothing to rewind. Rewinding a rise
            // leads back to the sunk height, so PutBack still sets the resting one. There is no
            // Below test here, so a tile that has barely begun to sink is caught too.
            tweens->rewindAll(*tile);
            tweens->killAll(*tile);
        }
        PutBack(*tile);
    }
    useSkillGround = false;
}

void Boss5::DeathAnimator() {
    if (engine::Animator* a = anim.get()) a->setTrigger("Death");
}

void Boss5::DeathCleanup() {
    // Death can fall within the wind-up; pausing the tweens alone would leave a half-grown glow
    // hanging at the horn.
    if (engine::Object* g = hornGlow.get()) g->setActive(false);
    if (engine::Object* w = chargeWarning.get()) w->setActive(false);
    if (auto* tweens = engine::TweenManager::current()) tweens->pauseAll();
}

}  // namespace enemies
