// SPDX-License-Identifier: MIT
// A level frame with the spirit following its anchor and firing at a target every 0.2 s (bullets
// and hit effects from the pools, path tweens), the controls polling their keys: the time it
// takes and the heap allocations it makes once the pools are warm.
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/ui_event_system.h"
#include "gameplay/controls/controls_canvas.h"
#include "gameplay/spirit/practice_target.h"
#include "gameplay/spirit/spirit_content.h"
#include "gameplay/spirit/spirits.h"
#include "tests/support/allocation_counter.h"

namespace {

void BM_SpiritShootingFrame(benchmark::State& state) {
    engine::Log::setConsole(false);
    engine::Engine e;
    e.time().setDeterministic(true);
    e.addSystem<engine::Input>();
    e.addSystem<engine::UiEventSystem>();
    e.addSystem<engine::TweenManager>();
    e.addSystem<engine::PhysicsWorld>(gameplay::Layers::matrix());
    e.scenes().setBuildList({{"Level", nullptr}});
    e.scenes().loadNow(0);
    engine::Scene& s = e.scenes().active();
    engine::Object& hero = s.createObject("Hero");
    engine::Object& anchor = s.createObject("targetSpirits", &hero);
    engine::Object& o = gameplay::buildSpirit(s, &anchor);
    auto* spirit = o.getComponent<gameplay::Spirits>();
    spirit->cantInsSpirit = true;
    spirit->setEnabled(true);
    gameplay::buildControls(s);
    gameplay::PracticeTarget::build(s, {6.0f, 1.0f, 0.0f});
    spirit->SetIsShoot(true);
    e.run(3.0);  // pools and tweens warm
    const auto before = testsupport::allocationCount();
    for (auto _ : state) e.frame();
    const double allocs = static_cast<double>(testsupport::allocationCount() - before);
    state.counters["allocs_per_frame"] = benchmark::Counter(allocs, benchmark::Counter::kAvgIterations);
    state.counters["hits"] =
        static_cast<double>(e.find("PracticeTarget")->getComponent<gameplay::PracticeTarget>()->hits);
}
BENCHMARK(BM_SpiritShootingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
