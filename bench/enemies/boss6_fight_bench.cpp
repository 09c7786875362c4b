// SPDX-License-Identifier: MIT
// The busiest moment of the sixth boss fight, held for as long as the benchmark runs: its four
// mines wandering, fusing and bursting over and over, its shard rain falling (a spot every 0.2 s,
// each with its rune and its shard), and the spirit's bullets homing in on it five times a
// second. Game logic and physics of one frame; reports heap allocations per frame and per shot
// once warm.
#include "bench/enemies/boss_arena.h"
#include "enemies/bosses/boss6.h"
#include "enemies/bosses/skill1_boss6.h"
#include "enemies/bosses/spaw_boss6.h"

namespace {

struct WardenFight {
    bench::BossArena arena{{-0.5f, 0.5f, 0}, 16, {-8, 1, 0}, {7, 1, 0}, {-6, 3, 0}};
    enemies::Boss6* boss = nullptr;

    WardenFight() {
        {
            engine::BuildScope scope(arena.engine);
            engine::Object& o = arena.engine.scenes().active().createObject("Boss6");
            o.transform().setPosition({5.5f, 1, 0});
            boss = &o.addComponent<enemies::Boss6>();
            boss->point1 = arena.point1;
            boss->point2 = arena.point2;
            boss->heart = 1000000;  // it never dies here
        }
        // Past its entrance; the moment below is held by hand rather than by its draws.
        arena.engine.run(enemies::SpawBoss6::kBeforeSpawn + enemies::SpawBoss6::kRise + 0.1);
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
        const int frame = arena.frame;
        if (frame % 12 == 0)
            arena.content->GetItem("skill2Boss6", {static_cast<float>(frame / 12 % 8 - 4), 1.0f, 0.0f});
        if (frame % 12 == 6) arena.fireAt(*boss);
        ++arena.frame;
        arena.engine.frame();
    }
};

void BM_BossSixRainAndMines(benchmark::State& state) {
    WardenFight fight;
    // Warm: every pool, skill and routine size has run, and the physics' contact lists have met the
    // most contacts the mines' random stops bring together (a minute in, they still grow once).
    bench::measureFight(state, fight, 60 * 300);
}
BENCHMARK(BM_BossSixRainAndMines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
