// SPDX-License-Identifier: MIT
// The busiest moment of the sixth boss fight, held for as long as the benchmark runs: its four
// mines wandering, fusing and bursting over and over, its shard rain falling (a spot every 0.2 s,
// each with its rune and its shard), and the spirit's bullets homing in on it five times a
// second. Game logic and physics of one frame; reports heap allocations per frame and per shot
// once warm.
#include <benchmark/benchmark.h>

#include "enemies/bosses/boss6.h"
#include "enemies/bosses/boss_classes.h"
#include "enemies/bosses/skill1_boss6.h"
#include "enemies/bosses/spaw_boss6.h"
#include "engine/animation/animator_system.h"
#include "engine/core/build_scope.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/tiled/component_classes.h"
#include "engine/tween/tween_manager.h"
#include "gameplay/camera/camera_shake.h"
#include "gameplay/layers/layers.h"
#include "gameplay/spirit/bullet_player.h"
#include "gameplay/spirit/spirit_content.h"
#include "gameplay/spirit/target_shoot.h"
#include "tests/support/allocation_counter.h"
#include "toolkit/content/content_mgr.h"

namespace {

struct WardenFight {
    engine::Engine engine;
    enemies::Boss6* boss = nullptr;
    toolkit::ContentMgr* content = nullptr;
    engine::Object* muzzle = nullptr;
    int frame = 0;
    std::uint64_t shots = 0;

    WardenFight() {
        engine::Log::setConsole(false);
        engine.time().setDeterministic(true);
        engine.addSystem<engine::PhysicsWorld>(gameplay::Layers::matrix());
        engine.addSystem<engine::TweenManager>();
        engine.addSystem<engine::AnimatorSystem>();
        engine.scenes().setBuildList({{"Bench", nullptr}});
        engine.scenes().loadNow(0);
        engine::ComponentClasses classes;
        enemies::registerBossClasses(classes);
        gameplay::registerSpiritContent();
        engine::Scene& s = engine.scenes().active();
        {
            engine::BuildScope scope(engine);
            s.createObject("MainCamera").addComponent<gameplay::CameraShake>();
            content = &s.createObject("Content").addComponent<toolkit::ContentMgr>();
            engine::Object& floor = s.createObject("Floor");
            floor.setLayer(gameplay::Layers::Ground);
            floor.transform().setPosition({-0.5f, 0.5f, 0});
            floor.addComponent<engine::BoxCollider>(glm::vec3(16, 1, 1));
            engine::Object& a = s.createObject("point1");
            engine::Object& b = s.createObject("point2");
            a.transform().setPosition({-8, 1, 0});
            b.transform().setPosition({7, 1, 0});
            engine::Object& o = s.createObject("Boss6");
            o.transform().setPosition({5.5f, 1, 0});
            boss = &o.addComponent<enemies::Boss6>();
            boss->point1 = &a;
            boss->point2 = &b;
            boss->heart = 1000000;  // it never dies here
            muzzle = &s.createObject("spirit");
            muzzle->transform().setPosition({-6, 3, 0});
        }
        // Past its entrance; the moment below is held by hand rather than by its draws.
        engine.run(enemies::SpawBoss6::kBeforeSpawn + enemies::SpawBoss6::kRise + 0.1);
        boss->cancelAllInvokes();
        boss->stopAllRoutines();
    }

    void step() {
        const glm::vec3 from = boss->transform().position() + glm::vec3(0, 2.45f, 0.6f);
        for (auto& ref : boss->skill1Boss4)
            if (enemies::Skill1Boss6* mine = ref.get(); mine && !mine->object().activeInHierarchy()) {
                mine->transform().setPosition(from);
                mine->object().setActive(true);
            }
        if (frame % 12 == 0)
            content->GetItem("skill2Boss6", {static_cast<float>(frame / 12 % 8 - 4), 1.0f, 0.0f});
        if (frame % 12 == 6)
            if (engine::Object* bullet = content->GetItem("bullet", muzzle->transform().position())) {
                auto* b = bullet->getComponent<gameplay::BulletPlayer>();
                b->target = &boss->targetShoot->object();
                b->StartMove();
                ++shots;
            }
        ++frame;
        engine.frame();
    }
};

void BM_BossSixRainAndMines(benchmark::State& state) {
    WardenFight fight;
    // Warm: every pool, skill and routine size has run, and the physics' contact lists have met the
    // most contacts the mines' random stops bring together (a minute in, they still grow once).
    for (int i = 0; i < 60 * 300; ++i) fight.step();
    std::uint64_t frames = 0;
    const std::uint64_t shots0 = fight.shots;
    const std::uint64_t before = testsupport::allocationCount();
    for (auto _ : state) {
        fight.step();
        ++frames;
    }
    const double allocs = static_cast<double>(testsupport::allocationCount() - before);
    state.counters["allocs/frame"] = allocs / static_cast<double>(frames ? frames : 1);
    state.counters["allocs/shot"] =
        allocs / static_cast<double>(fight.shots - shots0 ? fight.shots - shots0 : 1);
}
BENCHMARK(BM_BossSixRainAndMines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
