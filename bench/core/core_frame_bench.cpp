// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/animator_system.h"
#include "engine/core/engine.h"
#include "engine/core/routine.h"
#include "engine/tween/tween_manager.h"
#include "gameplay/hero_anim/hero_animator.h"
#include "tests/support/allocation_counter.h"

using namespace engine;

namespace {

/// A little work per frame, like a typical behaviour: read the transform, integrate, write back.
struct Drifter : Component {
    // Units per second; the y part has no effect because onUpdate overwrites y.
    glm::vec3 velocity{0.1f, 0.0f, 0.0f};
    float phase = 0.0f;
    void onUpdate(float dt) override {
        phase += dt;
        glm::vec3 p = transform().localPosition();
        p += velocity * dt;
        // Y is set from the phase instead of integrated, so it stays within 0.1 of zero whatever
        // row the object started in, while x keeps drifting.
        p.y = 0.1f * std::sin(phase);
        transform().setLocalPosition(p);
    }
};

/// A component whose routine waits in a loop, as blinking, spawning and timers do.
struct Waiter : Component {
    int ticks = 0;
    double period = 0.5;
    Routine loop() {
        for (;;) {
            // The period is read again on each pass, so a new value applies from the next wait.
            co_await wait(period);
            ++ticks;
        }
    }
    void onStart() override { startRoutine(loop()); }
};

// The load shared by the core and tween benchmarks: 2000 drifting objects, of which the first 1000
// also carry an endless tween and the first 200 also a waiting routine.
struct World {
    static constexpr int kObjects = 2000, kTweens = 1000, kRoutines = 200;
    // Must stay the first data member: members are initialised in declaration order, and the two
    // references below are bound to systems added to this engine.
    Engine engine;
    TweenManager& tweens = engine.addSystem<TweenManager>();
    AnimatorSystem& animators = engine.addSystem<AnimatorSystem>();

    World() {
        engine.time().setDeterministic(true);
        engine.scenes().setBuildList({{"Bench", nullptr}});
        engine.scenes().loadNow(0);
        Scene& scene = engine.scenes().active();
        for (int i = 0; i < kObjects; ++i) {
            Object& o = scene.createObject(std::to_string(i));
            // A grid 50 columns wide; the integer division gives the row, so object 123 starts at
            // (23, 2).
            o.transform().setPosition({static_cast<float>(i % 50), static_cast<float>(i / 50), 0.0f});
            o.addComponent<Drifter>();
            // Periods run from 0.25 to 0.74 s and repeat every 50 objects, which spreads the
            // wake-ups over many frames.
            if (i < kRoutines) o.addComponent<Waiter>().period = 0.25 + 0.01 * (i % 50);
            if (i < kTweens) {
                // Durations run from 0.5 to 1.499 s, so the tweens turn round on different frames.
                // They loop without end, which keeps the load steady.
                const float d = 0.5f + 0.001f * static_cast<float>(i);
                if (i % 2 == 0)
                    tweens.moveAxis(o, AxisY, 2.0f, d)
                        .relative()
                        .ease(Ease::InOutSine)
                        .loops(-1, LoopType::Yoyo);
                else
                    tweens.scale(o, 1.5f, d).ease(Ease::OutBack).loops(-1, LoopType::Yoyo);
            }
        }
    }
};

void reportAllocations(benchmark::State& state, std::uint64_t before) {
    // The count is read before the counter is stored, because adding an entry to the counters can
    // itself allocate. The average then divides by the iterations: 500 allocations over 1000
    // frames show as 0.5.
    const double allocs = static_cast<double>(testsupport::allocationCount() - before);
    state.counters["allocs_per_frame"] = benchmark::Counter(allocs, benchmark::Counter::kAvgIterations);
}

void BM_CoreFrame(benchmark::State& state) {
    const std::uint64_t empty = testsupport::allocationCount();
    World w;
    // Building the world is certain to allocate, so an unchanged count means the counting operator
    // is not linked in. Without this check the benchmark would report a perfect zero.
    if (testsupport::allocationCount() == empty) {
        state.SkipWithError("the counting operator new is not in effect");
        return;
    }
    for (int i = 0; i < 120; ++i) w.engine.frame();  // warm: every pool and list at its size
    const std::uint64_t before = testsupport::allocationCount();
    for (auto _ : state) w.engine.frame();
    reportAllocations(state, before);
    state.counters["tweens"] = w.tweens.count();
    state.counters["routines"] = w.engine.routines().count();
}
BENCHMARK(BM_CoreFrame)->Unit(benchmark::kMicrosecond);

/// Tweens only, to see their share of the frame.
void BM_TweenUpdate(benchmark::State& state) {
    World w;
    for (int i = 0; i < 120; ++i) w.engine.frame();
    const std::uint64_t before = testsupport::allocationCount();
    // Calls the manager directly instead of running a frame, so the drifters and routines stand
    // still and only tween work is timed.
    for (auto _ : state) w.tweens.update(1.0f / 60.0f, 1.0f / 60.0f);
    reportAllocations(state, before);
}
BENCHMARK(BM_TweenUpdate)->Unit(benchmark::kMicrosecond);

/// Making and finishing short tweens every frame (UI pulses, hit pops): the pool keeps up.
void BM_TweenChurn(benchmark::State& state) {
    World w;
    Object& o = w.engine.scenes().active().createObject("churn");
    auto burst = [&] {
        // At 60 frames a second a 0.05 s tween lasts about three frames, so new tweens start while
        // those of earlier bursts are still finishing, on top of the world's endless ones.
        for (int i = 0; i < 50; ++i) w.tweens.scale(o, 1.2f, 0.05f).onComplete([] {});
        w.engine.frame();
    };
    // Half a second of bursts, about ten tween lifetimes, so starting and finishing have both
    // happened many times before the count is taken.
    for (int i = 0; i < 30; ++i) burst();
    const std::uint64_t before = testsupport::allocationCount();
    for (auto _ : state) burst();
    reportAllocations(state, before);
}
BENCHMARK(BM_TweenChurn)->Unit(benchmark::kMicrosecond);

/// A crowd of animated heroes (parts, blends, transitions), parameters set every frame.
void BM_HeroAnimators(benchmark::State& state) {
    Engine engine;
    engine.addSystem<AnimatorSystem>();
    engine.time().setDeterministic(true);
    engine.scenes().setBuildList({{"Bench", nullptr}});
    engine.scenes().loadNow(0);
    Scene& scene = engine.scenes().active();
    std::vector<Animator*> heroes;
    for (int i = 0; i < state.range(0); ++i) {
        Object& hero = scene.createObject("hero");
        Object& model = scene.createObject("Model", &hero);
        // The parts are made before the animator is added, so the model's hierarchy is complete by
        // then.
        for (const char* p : {"Body", "Head", "ArmL", "ArmR", "LegL", "LegR"}) scene.createObject(p, &model);
        heroes.push_back(&hero.addComponent<Animator>(gameplay::heroAnimator()));
    }
    long frame = 0;
    auto step = [&] {
        ++frame;
        for (std::size_t i = 0; i < heroes.size(); ++i) {
            // Each hero runs for 40 frames and stands for 40, shifted by its index so the crowd
            // does not switch together: on frame 1 hero 0 runs (1 / 40 = 0) while hero 39 stands
            // (40 / 40 = 1).
            const bool moving = ((frame + static_cast<long>(i)) / 40) % 2 == 0;
            heroes[i]->setFloat("speed", moving ? 1.0f : 0.0f);
            // True for 20 frames in every 90. As this cycle differs from the 80-frame running one,
            // jumps begin both while running and while standing.
            heroes[i]->setBool("jump", ((frame + static_cast<long>(i)) % 90) < 20);
        }
        engine.frame();
    };
    // Covers two full cycles of both parameters, 160 and 180 frames, before counting starts.
    for (int i = 0; i < 200; ++i) step();
    const std::uint64_t before = testsupport::allocationCount();
    for (auto _ : state) step();
    reportAllocations(state, before);
}
BENCHMARK(BM_HeroAnimators)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
