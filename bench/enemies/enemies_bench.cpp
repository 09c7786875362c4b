// SPDX-License-Identifier: MIT
// A busy stretch of level: 40 patrolling bees, 20 practice dummies, 20 spike strips, 20 sliding
// spike blocks and 100 spinning coins, stepped frame by frame. Reports heap allocations per frame.
#include <benchmark/benchmark.h>

#include "bench/enemies/enemy_engine.h"
#include "enemies/common/bee_fly_enemy.h"
#include "enemies/common/dummy.h"
#include "enemies/common/spike_dame.h"
#include "enemies/common/spike_move.h"
#include "engine/animation/animator_system.h"
#include "engine/core/build_scope.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_world.h"
#include "engine/tween/tween_manager.h"
#include "gameplay/collectibles/coin.h"
#include "gameplay/layers/layers.h"
#include "tests/support/allocation_counter.h"

namespace {

// Builds the whole stretch in its constructor and owns the engine that runs it, so the benchmark
// only has to warm it up and then time single frames. The pieces are placed at fixed spacings
// along x, which gives each run the same layout.
struct Stretch {
    engine::Engine engine;

    Stretch() {
        bench::setUpEnemyEngine(engine);
        engine::Scene& s = engine.scenes().active();
        engine::BuildScope scope(engine);
        // Makes a bare marker object for a patrol end or slide target. The scene owns it; the
        // enemies are only handed its pointer.
        auto point = [&](glm::vec3 at) {
            engine::Object& p = s.createObject("point");
            p.transform().setPosition(at);
            return &p;
        };
        for (int i = 0; i < 40; ++i) {
            engine::Object& o = s.createObject("Bee");
            const float x = i * 6.0f;
            o.transform().setPosition({x, 5, 0});
            auto& bee = o.addComponent<enemies::BeeFlyEnemy>();
            // Even bees patrol sideways and odd ones up and down: bee 2 goes between x = 10 and 14
            // at height 5, bee 3 stays at x = 18 between heights 3 and 7.
            bee.moveX = i % 2 == 0;
            bee.point1 = point(bee.moveX ? glm::vec3(x - 2, 5, 0) : glm::vec3(x, 3, 0));
            bee.point2 = point(bee.moveX ? glm::vec3(x + 2, 5, 0) : glm::vec3(x, 7, 0));
        }
        for (int i = 0; i < 20; ++i) {
            engine::Object& d = s.createObject("Dummy");
            // Dummy, strip and block repeat every 12 units at offsets 3, 6 and 9, so the second
            // group stands at x = 15, 18 and 21.
            d.transform().setPosition({i * 12.0f + 3, 0, 0});
            d.addComponent<enemies::Dummy>();
            engine::Object& strip = s.createObject("Spikes");
            strip.transform().setPosition({i * 12.0f + 6, 0.25f, 0});
            strip.addComponent<enemies::SpikeDame>();
            engine::Object& block = s.createObject("SpikeMove");
            block.transform().setPosition({i * 12.0f + 9, 2, 0});
            auto& move = block.addComponent<enemies::SpikeMove>();
            // The target lies straight above the block, three units up from its start at height 2.
            move.point = point({i * 12.0f + 9, 5, 0});
        }
        for (int i = 0; i < 100; ++i) {
            engine::Object& c = s.createObject("Coin");
            // 100 coins 2.4 apart end at x = 237.6, so they span the same length as the enemies.
            c.transform().setPosition({i * 2.4f, 1.5f, 0});
            c.addComponent<gameplay::Coin>();
        }
    }
};

void BM_EnemyStretchFrame(benchmark::State& state) {
    Stretch level;
    level.engine.run(3.0);  // past every turn's first tween and the pools' warm-up
    std::uint64_t frames = 0;
    // Taken after the warm-up, so building the level and filling the pools are not counted.
    const std::uint64_t before = testsupport::allocationCount();
    for (auto _ : state) {
        level.engine.frame();
        ++frames;
    }
    // The right side is evaluated before the counter entry is created, so that entry's own
    // allocation stays out of the figure. The fallback to 1 avoids dividing by zero when no frame
    // ran; 30 allocations over 600 frames give 0.05.
    state.counters["allocs/frame"] = static_cast<double>(testsupport::allocationCount() - before) /
                                     static_cast<double>(frames ? frames : 1);
}
BENCHMARK(BM_EnemyStretchFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
