// SPDX-License-Identifier: MIT
// A level frame with the hero running back and forth and jumping: the cost of his controller,
// animation, physics body and jump dust, and the heap allocations per frame once warm.
#include <benchmark/benchmark.h>

#include "engine/animation/animator_system.h"
#include "engine/character/character_motor.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/template_registry.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/tween/tween_manager.h"
#include "gameplay/layers/layers.h"
#include "gameplay/player/hero_templates.h"
#include "gameplay/player/player.h"
#include "tests/support/allocation_counter.h"
#include "toolkit/content/content_mgr.h"

namespace {

struct World {
    engine::Engine engine;
    engine::CharacterMotor* motor = nullptr;
    int frame = 0;
    World() {
        engine::Log::setConsole(false);
        engine.time().setDeterministic(true);
        engine.addSystem<engine::PhysicsWorld>(gameplay::Layers::matrix());
        engine.addSystem<engine::TweenManager>();
        engine.addSystem<engine::AnimatorSystem>();
        gameplay::registerHeroTemplates();
        engine.scenes().setBuildList({{"Level_1", [this](engine::Scene& s) { build(s); }}});
        engine.scenes().loadNow(0);
    }
    void build(engine::Scene& s) {
        s.createObject("Pools").addComponent<toolkit::ContentMgr>();
        engine::Object& floor = s.createObject("Floor");
        floor.setLayer(gameplay::Layers::Ground);
        floor.transform().setPosition({0, -0.5f, 0});
        floor.addComponent<engine::BoxCollider>(glm::vec3(80, 1, 3));
        engine::Object* hero =
            engine::TemplateRegistry::instance().instantiate("Characters/Hero", glm::vec3(0.0f));
        motor = hero->getComponent<engine::CharacterMotor>();
    }
    /// One frame of play: runs 1.5 s each way and jumps every second.
    void step() {
        ++frame;
        motor->setMovementInput({(frame / 90) % 2 == 0 ? 1.0f : -1.0f, 0.0f});
        if (frame % 60 == 0) motor->jump();
        if (frame % 60 == 15) motor->stopJump();
        engine.frame();
    }
};

void BM_HeroFrame(benchmark::State& state) {
    const std::uint64_t empty = testsupport::allocationCount();
    World w;
    if (testsupport::allocationCount() == empty) {
        state.SkipWithError("the counting operator new is not in effect");
        return;
    }
    for (int i = 0; i < 600; ++i) w.step();  // warm: pools, animator states, contact lists
    const std::uint64_t before = testsupport::allocationCount();
    for (auto _ : state) w.step();
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(testsupport::allocationCount() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HeroFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
