// SPDX-License-Identifier: MIT
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <glm/glm.hpp>

#include "bench/enemies/enemy_engine.h"
#include "enemies/base/enemy_base.h"
#include "enemies/bosses/boss_classes.h"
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

namespace bench {

/// A boss arena for the fight benchmarks: an engine with physics, tweens and animators, a shaking
/// camera, the content pools, a floor, the boss's two end points, and a muzzle from which the
/// spirit's homing bullets fly. The benchmark builds its boss between the points.
struct BossArena {
    engine::Engine engine;
    toolkit::ContentMgr* content = nullptr;
    engine::Object* point1 = nullptr;
    engine::Object* point2 = nullptr;
    engine::Object* muzzle = nullptr;
    int frame = 0;
    std::uint64_t shots = 0;

    BossArena(glm::vec3 floorAt, float floorWidth, glm::vec3 p1, glm::vec3 p2, glm::vec3 muzzleAt) {
        bench::setUpEnemyEngine(engine);
        engine::ComponentClasses classes;
        enemies::registerBossClasses(classes);
        gameplay::registerSpiritContent();
        engine::Scene& s = engine.scenes().active();
        engine::BuildScope scope(engine);
        s.createObject("MainCamera").addComponent<gameplay::CameraShake>();
        content = &s.createObject("Content").addComponent<toolkit::ContentMgr>();
        engine::Object& floor = s.createObject("Floor");
        floor.setLayer(gameplay::Layers::Ground);
        floor.transform().setPosition(floorAt);
        floor.addComponent<engine::BoxCollider>(glm::vec3(floorWidth, 1, 1));
        point1 = &s.createObject("point1");
        point2 = &s.createObject("point2");
        point1->transform().setPosition(p1);
        point2->transform().setPosition(p2);
        muzzle = &s.createObject("spirit");
        muzzle->transform().setPosition(muzzleAt);
    }

    /// A spirit bullet from the muzzle homing in on `boss`.
    void fireAt(enemies::EnemyBase& boss) {
        if (engine::Object* bullet = content->GetItem("bullet", muzzle->transform().position())) {
            auto* b = bullet->getComponent<gameplay::BulletPlayer>();
            b->target = &boss.targetShoot->object();
            b->StartMove();
            ++shots;
        }
    }
};

/// Runs `fight.step()` `warmFrames` times, then once per benchmark iteration, and reports heap
/// allocations per frame and per shot and the shots per frame of the measured part.
template <class Fight>
void measureFight(benchmark::State& state, Fight& fight, int warmFrames) {
    for (int i = 0; i < warmFrames; ++i) fight.step();
    std::uint64_t frames = 0;
    const std::uint64_t shots0 = fight.arena.shots;
    const std::uint64_t before = testsupport::allocationCount();
    for (auto _ : state) {
        fight.step();
        ++frames;
    }
    const double allocs = static_cast<double>(testsupport::allocationCount() - before);
    const double shots = static_cast<double>(fight.arena.shots - shots0);
    state.counters["allocs/frame"] = allocs / static_cast<double>(frames ? frames : 1);
    state.counters["shots/frame"] = shots / static_cast<double>(frames ? frames : 1);
    state.counters["allocs/shot"] = allocs / (shots > 0 ? shots : 1.0);
}

}  // namespace bench
