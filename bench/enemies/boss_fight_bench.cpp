// SPDX-License-Identifier: MIT
// The busiest moment of the second boss fight, held for as long as the benchmark runs: all eight
// lightning spots warning or striking, a volley of orbs in the air, the boss's skills running
// (charges, waves, volleys), and the spirit's bullets homing in on it five times a second. Game
// logic and physics of one frame; reports heap allocations per frame and per shot once warm.
#include <benchmark/benchmark.h>

#include "enemies/bosses/boss2.h"
#include "enemies/bosses/boss_classes.h"
#include "enemies/projectiles/bullet_flower.h"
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

struct Fight {
    engine::Engine engine;
    enemies::Boss2* boss = nullptr;
    toolkit::ContentMgr* content = nullptr;
    engine::Object* muzzle = nullptr;
    int frame = 0;
    std::uint64_t shots = 0;

    Fight() {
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
        engine::BuildScope scope(engine);
        s.createObject("MainCamera").addComponent<gameplay::CameraShake>();
        content = &s.createObject("Content").addComponent<toolkit::ContentMgr>();
        engine::Object& floor = s.createObject("Floor");
        floor.setLayer(gameplay::Layers::Ground);
        floor.transform().setPosition({10, -0.5f, 0});
        floor.addComponent<engine::BoxCollider>(glm::vec3(40, 1, 1));
        engine::Object& a = s.createObject("point1");
        engine::Object& b = s.createObject("point2");
        a.transform().setPosition({0, 0, 0});
        b.transform().setPosition({19, 0, 0});
        engine::Object& o = s.createObject("Boss2");
        o.transform().setPosition({19, 0, 0});
        boss = &o.addComponent<enemies::Boss2>();
        boss->point1 = &a;
        boss->point2 = &b;
        boss->heart = 1000000;  // it never dies here
        muzzle = &s.createObject("spirit");
        muzzle->transform().setPosition({-2, 5, 0});
    }

    /// Keeps the moment at its busiest: every spot on, four orbs in the air, a hero bullet every
    /// 12 frames (0.2 s, the spirit's rate).
    void step() {
        for (auto& spot : boss->lightEffect)
            if (engine::Object* o = spot.get(); o && !o->activeInHierarchy()) o->setActive(true);
        int orbs = 0;
        for (const auto& obj : engine.scenes().active().objects())
            if (obj->activeInHierarchy() && obj->getComponent<enemies::BulletFlower>()) ++orbs;
        for (; orbs < 4; ++orbs, ++shots)
            boss->ShootParabol("bulletBoss2", boss->shootPosition.get(), {-3.0f - orbs, 5.0f, 0.0f});
        if (frame++ % 12 == 0)
            if (engine::Object* bullet = content->GetItem("bullet", muzzle->transform().position())) {
                auto* b = bullet->getComponent<gameplay::BulletPlayer>();
                b->target = &boss->targetShoot->object();
                b->StartMove();
                ++shots;
            }
        engine.frame();
    }
};

void BM_BossTwoBusiestFrame(benchmark::State& state) {
    Fight fight;
    for (int i = 0; i < 60 * 60; ++i) fight.step();  // warm: every pool, skill and routine size has run
    std::uint64_t frames = 0;
    const std::uint64_t shots0 = fight.shots;
    const std::uint64_t before = testsupport::allocationCount();
    for (auto _ : state) {
        fight.step();
        ++frames;
    }
    const double allocs = static_cast<double>(testsupport::allocationCount() - before);
    state.counters["allocs/frame"] = allocs / static_cast<double>(frames ? frames : 1);
    state.counters["shots/frame"] =
        static_cast<double>(fight.shots - shots0) / static_cast<double>(frames ? frames : 1);
    state.counters["allocs/shot"] =
        allocs / static_cast<double>(fight.shots - shots0 ? fight.shots - shots0 : 1);
}
BENCHMARK(BM_BossTwoBusiestFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
