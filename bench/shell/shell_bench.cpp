// SPDX-License-Identifier: MIT
// A frame of the long-lived services (hub, adapter, tracking, return watcher, scene loader) and
// of the loading screen while its bar runs: time and heap allocations per frame.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "adapters/ads/fake_ad_network.h"
#include "adapters/analytics/fake_analytics.h"
#include "adapters/analytics/fake_attribution.h"
#include "adapters/messaging/local_push_messaging.h"
#include "adapters/net/fixed_reachability.h"
#include "adapters/remote_config/fake_remote_config.h"
#include "adapters/settings/settings.h"
#include "adapters/storage/data_folder.h"
#include "app/scene_builders.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/main_thread_dispatcher.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "services/boot/android_back_button.h"
#include "tests/support/allocation_counter.h"

namespace {

// Brings the services up on the loading screen and, unless told to stay, moves on to the home
// scene. All of this happens in the constructor, so neither its time nor its allocations reach the
// results.
struct Game {
    engine::Engine e;
    explicit Game(bool stayOnLoadingScreen) {
        engine::Log::setConsole(false);
        auto dir = std::filesystem::temp_directory_path() / "sq-bench-shell";
        // Emptying the folder keeps files saved by an earlier run from changing what this one
        // measures.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        adapters::DataFolder::setPath(dir.string());
        e.time().setDeterministic(true);
        e.addSystem<engine::MainThreadDispatcher>();
        e.addSystem<engine::Input>();
        e.addSystem<adapters::Settings>();
        e.addSystem<adapters::FakeRemoteConfig>();
        e.addSystem<adapters::FakeAnalytics>();
        e.addSystem<adapters::FakeAttribution>();
        e.addSystem<adapters::LocalPushMessaging>();
        e.addSystem<adapters::FixedReachability>();
        e.addSystem<adapters::FakeAdNetwork>();
        // Position in this list is the scene's index: 0 is used by loadNow below and 1 by load, so
        // reordering the entries changes which screen is measured.
        std::vector<engine::SceneManager::Entry> list{{"Loading", app::buildLoadingScene},
                                                      {"Home", [](engine::Scene& s) {
                                                           engine::Object& b = s.createObject("closeButton");
                                                           b.addComponent<engine::Button>();
                                                           b.addComponent<services::AndroidBackButton>();
                                                       }}};
        e.scenes().setBuildList(std::move(list));
        e.scenes().loadNow(0);
        for (int i = 0; i < 150; ++i) e.frame();  // records parsed, logo gone, bar running
        if (!stayOnLoadingScreen) {
            // The ten frames after the request run untimed, keeping the work of changing scenes
            // out of the home figures.
            e.scenes().load(1);
            for (int i = 0; i < 10; ++i) e.frame();
        }
    }
};

void run(benchmark::State& state, bool loading) {
    Game g(loading);
    // The counter is read after the game is built, so only allocations from the loop on are
    // counted. For example, 500 new allocations over 250 frames report 2 per frame.
    std::uint64_t frames = 0, before = testsupport::allocationCount();
    for (auto _ : state) {
        g.e.frame();
        ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(testsupport::allocationCount() - before) / static_cast<double>(frames);
}

void BM_ServicesFrameAtHome(benchmark::State& state) {
    run(state, false);
}
// The bar ends after 5 s; the benchmark keeps to the frames before it.
void BM_LoadingScreenFrame(benchmark::State& state) {
    run(state, true);
}

}  // namespace

// No fixed count here: the library picks the iterations itself and may call the function several
// times, each call building a new game.
BENCHMARK(BM_ServicesFrameAtHome);
// The count is fixed because a library-chosen one could outlast the bar. With the 150 warm-up
// frames, the last timed frame is the 400th since the scene loaded; raising either number eats
// into the same 5 s.
BENCHMARK(BM_LoadingScreenFrame)->Iterations(250);
BENCHMARK_MAIN();
