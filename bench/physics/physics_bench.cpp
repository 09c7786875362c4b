// SPDX-License-Identifier: MIT
// A level-sized world: 400 static blocks, 60 dynamic bodies, 40 triggers and 100 bullets.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/layers/layers.h"

namespace {

using namespace engine;
using gameplay::Layers;

// Holds one populated engine for a benchmark. The constructor fills the scene and settles it, so
// callers build it before their timed loop. The engine owns the physics system; world only points
// into it and must not outlive it.
struct Level {
    Engine engine;
    PhysicsWorld* world;

    Level() {
        Log::setConsole(false);
        engine.time().setDeterministic(true);
        world = &engine.addSystem<PhysicsWorld>(gameplay::Layers::matrix());
        engine.scenes().setBuildList({{"Bench", nullptr}});
        engine.scenes().loadNow(0);
        Scene& s = engine.scenes().active();
        // Terrain: a floor of 300 blocks, 100 platforms above it.
        for (int i = 0; i < 400; ++i) {
            Object& o = s.createObject("Block");
            o.setLayer(Layers::Ground);
            bool floor = i < 300;
            // Floor blocks stand one unit apart at x 0 to 299. Platforms restart at x 0 with wider
            // gaps and three heights: i = 304 gives x = 12 and y = 4 + 1 = 5.
            o.transform().setPosition(floor ? glm::vec3(i * 1.0f, -0.5f, 0)
                                            : glm::vec3((i - 300) * 3.0f, 4.0f + (i % 3), 0));
            o.addComponent<BoxCollider>(glm::vec3(floor ? 1.0f : 2.0f, floor ? 1.0f : 0.4f, 1));
        }
        for (int i = 0; i < 60; ++i) {
            Object& o = s.createObject("Crate");
            o.transform().setPosition({i * 5.0f, 2.0f + (i % 4), 0});
            o.addComponent<RigidBody>();
            // Odd crates get boxes and even ones circles, so contacts of both shapes are in the
            // measurement.
            if (i % 2)
                o.addComponent<BoxCollider>(glm::vec3(0.8f));
            else
                o.addComponent<CircleCollider>(0.4f);
        }
        for (int i = 0; i < 40; ++i) {
            Object& o = s.createObject("Zone");
            o.transform().setPosition({i * 7.5f, 1.5f, 0});
            o.addComponent<BoxCollider>(glm::vec3(3, 3, 1)).setTrigger(true);
        }
        for (int i = 0; i < 100; ++i) {
            Object& o = s.createObject("Bullet");
            o.setLayer(Layers::HeroBullet);
            o.transform().setPosition({i * 3.0f, 1.0f + (i % 5) * 0.5f, 0});
            auto& rb = o.addComponent<RigidBody>();
            rb.setUseGravity(false);
            rb.setContinuous(true);
            o.addComponent<CircleCollider>(0.1f).setTrigger(true);
            // At 15 units a second a 0.02 s step moves a bullet 0.3 units; odd ones go right, even
            // ones left.
            rb.setVelocity({(i % 2) ? 15.0f : -15.0f, 0, 0});
        }
        // Half a simulated second, untimed. The ray cast benchmarks never step again, so their
        // rays meet the world exactly as it stands here.
        for (int i = 0; i < 25; ++i) world->simulate(0.02f);  // past the first landings
    }
};

void BM_LevelStep(benchmark::State& state) {
    Level level;
    // Iterations share one level, so each step continues from the state the previous one left.
    for (auto _ : state) level.world->simulate(0.02f);
    state.counters["bodies"] = level.world->bodyCount();
}
BENCHMARK(BM_LevelStep)->Unit(benchmark::kMillisecond);

void BM_ThousandRayCasts(benchmark::State& state) {
    Level level;
    RaycastHit hit;
    int hits = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            glm::vec3 from(static_cast<float>(i % 300), 2.5f, 0);
            // The direction is not unit length: i = 5 gives (1, 0.5). Its y runs from -1 to 0.8 in
            // steps of 0.3 and skips zero, so the vector is never null even when x is 0.
            glm::vec3 dir((i % 3) - 1.0f, -1.0f + (i % 7) * 0.3f, 0);
            hits += level.world->raycast(from, dir, hit, 30.0f, Layers::kAll) ? 1 : 0;
        }
    }
    // Using the sum keeps the compiler from dropping the casts as dead work.
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_ThousandRayCasts)->Unit(benchmark::kMillisecond);

// Casts the same rays as the benchmark above but leaves distance and layer mask at raycast's
// defaults. Keep both ray formulas equal, or the two times stop being comparable.
void BM_ThousandUnlimitedRayCasts(benchmark::State& state) {
    Level level;
    RaycastHit hit;
    int hits = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            glm::vec3 from(static_cast<float>(i % 300), 2.5f, 0);
            glm::vec3 dir((i % 3) - 1.0f, -1.0f + (i % 7) * 0.3f, 0);
            hits += level.world->raycast(from, dir, hit) ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_ThousandUnlimitedRayCasts)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
