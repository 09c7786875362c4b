// SPDX-License-Identifier: MIT
// A level stretch with 200 moving pieces of every kind and the hero running through them: loose
// floors that drop and come back on each revive, crushing blocks slamming and rising, stamping
// crushers, sinking spike beds, blinking lasers, saws on routes, shuttles, wheels with their
// platforms, eased lifts, chasers, crates, force fields and mushrooms. Measures game logic and
// physics per frame (no drawing) and the heap allocations per frame once warm.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/animation/animator_system.h"
#include "engine/character/character_motor.h"
#include "engine/core/build_scope.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template_registry.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/tween/tween_manager.h"
#include "gameplay/layers/layers.h"
#include "gameplay/level/map_shape.h"
#include "gameplay/player/hero_host.h"
#include "gameplay/player/hero_templates.h"
#include "hazards/falling/block_fall_item.h"
#include "hazards/falling/falling_item.h"
#include "hazards/falling/trigger_fall.h"
#include "hazards/fields/arena_effector3d.h"
#include "hazards/fields/mushroom.h"
#include "hazards/movers/auto_move_loop.h"
#include "hazards/movers/rotate_iteam.h"
#include "hazards/movers/scripted_platform.h"
#include "hazards/movers/set_parent.h"
#include "hazards/plates/push_box.h"
#include "hazards/traps/laze_iteam.h"
#include "hazards/traps/move_to_target.h"
#include "hazards/traps/saw_move_arow_box.h"
#include "hazards/traps/spike_dam.h"
#include "hazards/traps/spike_trap_d.h"
#include "tests/support/allocation_counter.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/content/content_mgr.h"

namespace {

/// What a level controller is to the hero, without the HUD and the services around it: the hero
/// finds it once, as he finds the level's controller in a level.
class BenchHost : public engine::Component, public gameplay::HeroHost {
  public:
    void OnHeroReady(gameplay::Player&) override {}
    int Level() const override { return 6; }
    bool ReachedCheckPoint() const override { return false; }
    bool PullBoxHeld() const override { return false; }
    void Revivel() override {}
    void TrySkinInGame() override {}
};

constexpr int kGroups = 20;        // each group: ten moving pieces of ten kinds
constexpr float kSpan = 12.0f;     // units per group
constexpr float kLaneY = -300.0f;  // the hero's lane, out of the chasers' reach for the whole run

struct Stretch {
    engine::Engine engine;
    engine::WeakRef<engine::CharacterMotor> motor;
    std::vector<hazards::FallingItem*> floors;
    std::vector<hazards::TriggerFall*> crushers;
    int moving = 0;
    int frame = 0;

    Stretch() {
        engine::Log::setConsole(false);
        engine.time().setDeterministic(true);
        engine.addSystem<engine::PhysicsWorld>(gameplay::Layers::matrix());
        engine.addSystem<engine::TweenManager>();
        engine.addSystem<engine::AnimatorSystem>();
        gameplay::registerHeroTemplates();
        engine.scenes().setBuildList({{"Level_1", [this](engine::Scene& s) { build(s); }}});
        engine.scenes().loadNow(0);
    }

    engine::Object& piece(engine::Scene& s, glm::vec2 at, glm::vec2 size) {
        engine::Object& o = s.createObject("Piece");
        o.transform().setPosition({at, 0.0f});
        o.addComponent<gameplay::MapShape>().size = size;
        return o;
    }
    engine::Object* mark(engine::Scene& s, glm::vec2 at) {
        engine::Object& o = s.createObject("Mark");
        o.transform().setPosition({at, 0.0f});
        return &o;
    }

    void build(engine::Scene& s) {
        engine::BuildScope scope(engine);
        s.createObject("Pools").addComponent<toolkit::ContentMgr>();
        s.createObject("Host").addComponent<BenchHost>();
        s.createObject("Audio").addComponent<toolkit::AudioManager>();
        engine::Object& ground = s.createObject("Ground");
        ground.setLayer(gameplay::Layers::Ground);
        ground.transform().setPosition({kGroups * kSpan * 0.5f, -0.5f, 0});
        ground.addComponent<engine::BoxCollider>(glm::vec3(kGroups * kSpan + 20.0f, 1, 3));
        for (int g = 0; g < kGroups; ++g) {
            const float x = g * kSpan;
            engine::Object& f = piece(s, {x + 1, 2.5f}, {2, 0.5f});
            floors.push_back(&f.addComponent<hazards::FallingItem>());
            engine::Object& block = piece(s, {x + 3, 5}, {1.5f, 1.5f});
            block.addComponent<hazards::BlockFallItem>();
            auto& zone = piece(s, {x + 3, 1.5f}, {1.5f, 3}).addComponent<hazards::TriggerFall>();
            zone.target = &block, zone.pointUp = mark(s, {x + 3, 5}),
            zone.pointDown = mark(s, {x + 3, 0.75f});
            crushers.push_back(&zone);
            auto& dam = piece(s, {x + 5, 5}, {1.5f, 1.5f}).addComponent<hazards::SpikeDam>();
            dam.pointStart = mark(s, {x + 5, 5}), dam.pointEnd = mark(s, {x + 5, 1});
            dam.timeDelayStart = 0.1f * static_cast<float>(g);
            piece(s, {x + 7, 0.5f}, {2, 1}).addComponent<hazards::SpikeTrapD>().timeDelayStart = 0.07f * g;
            piece(s, {x + 9, 3}, {3, 0.4f}).addComponent<hazards::LazeIteam>();
            auto& saw = piece(s, {x + 2, 6}, {1, 1}).addComponent<hazards::SawMoveArowBox>();
            saw.point = {mark(s, {x + 2, 6}), mark(s, {x + 6, 7}), mark(s, {x + 10, 6})};
            auto& shuttle = piece(s, {x + 6, 4}, {2, 0.4f}).addComponent<hazards::AutoMoveLoop>();
            shuttle.point1 = mark(s, {x + 4, 4}), shuttle.point2 = mark(s, {x + 8, 4});
            shuttle.moveX = g % 2 == 0;
            auto& wheel = piece(s, {x + 8, 8}, {3, 3}).addComponent<hazards::RotateIteam>();
            for (int k = 0; k < 2; ++k) {
                engine::Object& p = piece(s, {x + 8 + (k ? 1.5f : -1.5f), 8}, {1.2f, 0.3f});
                p.addComponent<hazards::SetParent>();
                wheel.ground.emplace_back(&p);
            }
            auto& lift = piece(s, {x + 11, 1}, {2, 0.4f}).addComponent<hazards::ScriptedPlatform>();
            lift.point1 = mark(s, {x + 11, 1}), lift.point2 = mark(s, {x + 11, 5});
            piece(s, {x + 4, 9}, {1, 1}).addComponent<hazards::MoveToTarget>().speed = 0.5f;
            piece(s, {x + 9, 0.5f}, {1, 1}).addComponent<hazards::PushBox>();
            piece(s, {x + 11.5f, 3}, {1, 6}).addComponent<hazards::ArenaEffector3D>();
            piece(s, {x + 0.5f, 0.6f}, {1.2f, 1.2f}).addComponent<hazards::Mushroom>();
            moving += 10;  // floor, crusher, stamper, spike bed, laser, saw, shuttle, wheel, lift, chaser
        }
        // The hero runs on a lane of his own under the pieces, clear of what would kill him (a
        // dead hero stops running and the stretch would lose its hero).
        engine::Object& lane = s.createObject("Lane");
        lane.setLayer(gameplay::Layers::Ground);
        lane.transform().setPosition({kGroups * kSpan * 0.5f, kLaneY - 0.5f, 0});
        lane.addComponent<engine::BoxCollider>(glm::vec3(kGroups * kSpan + 20.0f, 1, 3));
        engine::Object* hero = engine::TemplateRegistry::instance().instantiate(
            "Characters/Hero", glm::vec3(0.5f, kLaneY, 0.0f));
        motor = hero->getComponent<engine::CharacterMotor>();
    }

    /// One frame: the hero runs 3 s each way and jumps every second; every 2 s each loose
    /// floor drops and each crushing block that is armed slams, and a second later the floors
    /// are put back as a revive puts them.
    void step() {
        ++frame;
        engine::CharacterMotor* m = motor.get();
        if (!m) return engine.frame();
        m->setMovementInput({(frame / 180) % 2 == 0 ? 1.0f : -1.0f, 0.0f});
        if (frame % 60 == 0) m->jump();
        if (frame % 60 == 15) m->stopJump();
        if (frame % 120 == 0) {
            for (auto* f : floors) f->StartFalling();
            for (auto* c : crushers)
                if (c->canMoveDown) c->Move();
        }
        // What a revive does to them (the event's own dispatch is a once-a-life cost, not a frame's).
        if (frame % 120 == 60)
            for (auto* f : floors) f->ResetObj();
        engine.frame();
    }
};

void BM_HazardStretchFrame(benchmark::State& state) {
    const std::uint64_t empty = testsupport::allocationCount();
    Stretch level;
    if (testsupport::allocationCount() == empty) {
        state.SkipWithError("the counting operator new is not in effect");
        return;
    }
    // Warm for two minutes of play: the pools of tweens, contacts and delayed calls grow until the
    // cycles of different lengths have all lined up once.
    for (int i = 0; i < 7200; ++i) level.step();
    const std::uint64_t before = testsupport::allocationCount();
    for (auto _ : state) level.step();
    const std::uint64_t made = testsupport::allocationCount() - before;  // before the counters' own
    if (!level.motor) state.SkipWithError("the hero died");
    state.counters["moving_pieces"] = level.moving;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(made), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HazardStretchFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
