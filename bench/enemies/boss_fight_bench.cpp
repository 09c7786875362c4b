// SPDX-License-Identifier: MIT
// The busiest moment of the second boss fight, held for as long as the benchmark runs: all eight
// lightning spots warning or striking, a volley of orbs in the air, the boss's skills running
// (charges, waves, volleys), and the spirit's bullets homing in on it five times a second. Game
// logic and physics of one frame; reports heap allocations per frame and per shot once warm.
#include "bench/enemies/boss_arena.h"
#include "enemies/bosses/boss2.h"
#include "enemies/projectiles/bullet_flower.h"

namespace {

struct Fight {
    bench::BossArena arena{{10, -0.5f, 0}, 40, {0, 0, 0}, {19, 0, 0}, {-2, 5, 0}};
    enemies::Boss2* boss = nullptr;

    Fight() {
        engine::BuildScope scope(arena.engine);
        engine::Object& o = arena.engine.scenes().active().createObject("Boss2");
        o.transform().setPosition({19, 0, 0});
        boss = &o.addComponent<enemies::Boss2>();
        boss->point1 = arena.point1;
        boss->point2 = arena.point2;
        boss->heart = 1000000;  // it never dies here
    }

    /// Keeps the moment at its busiest: every spot on, four orbs in the air, a hero bullet every
    /// 12 frames (0.2 s, the spirit's rate).
    void step() {
        for (auto& spot : boss->lightEffect)
            if (engine::Object* o = spot.get(); o && !o->activeInHierarchy()) o->setActive(true);
        int orbs = 0;
        for (const auto& obj : arena.engine.scenes().active().objects())
            if (obj->activeInHierarchy() && obj->getComponent<enemies::BulletFlower>()) ++orbs;
        for (; orbs < 4; ++orbs, ++arena.shots)
            boss->ShootParabol("bulletBoss2", boss->shootPosition.get(), {-3.0f - orbs, 5.0f, 0.0f});
        if (arena.frame++ % 12 == 0) arena.fireAt(*boss);
        arena.engine.frame();
    }
};

void BM_BossTwoBusiestFrame(benchmark::State& state) {
    Fight fight;
    bench::measureFight(state, fight, 60 * 60);  // warm: every pool, skill and routine size has run
}
BENCHMARK(BM_BossTwoBusiestFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
