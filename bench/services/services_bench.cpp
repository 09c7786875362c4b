// SPDX-License-Identifier: MIT
// Replacing the global allocation functions to count them trips a false positive of this check.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "adapters/ads/local_ad_network.h"
#include "adapters/remote_config/remote_document.h"
#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "tests/support/allocation_counter.h"

using namespace engine;
using namespace adapters;

namespace {

std::string document(std::size_t valueBytes) {
    std::string app = R"({\"IsTest\":false,\"IsEnableDebug\":false,\"versionCode\":12,\"TimeLoading\":2})";
    std::string game = "{\\\"coinReward\\\":300,\\\"pad\\\":\\\"" + std::string(valueBytes, 'x') + "\\\"}";
    return "{\"appInfor_android\": \"" + app + "\", \"gameConfrig_android\": \"" + game + "\"}";
}

void RemoteDocumentParse(benchmark::State& state) {
    std::string doc = document(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(RemoteDocument::parse(doc));
    state.SetBytesProcessed(static_cast<long long>(state.iterations() * doc.size()));
}
BENCHMARK(RemoteDocumentParse)->Arg(1000)->Arg(1000000);

// One frame of the engine while a rewarded video plays: the network's step and the overlay's
// animation. Reports heap allocations per frame.
void AdVideoFrame(benchmark::State& state) {
    Engine e;
    e.time().setDeterministic(true);
    e.scenes().setBuildList({{"A", nullptr}});
    e.scenes().loadNow(0);
    Canvas::setScreenSize({1920, 1080});
    auto& net = e.addSystem<LocalAdNetwork>(e, LocalAdNetwork::Config{1.0, 0.0, 1e9});
    net.initialize("k", {});
    e.frame();
    net.loadRewarded("u");
    e.frame();
    net.showRewarded("u", "Spin");
    for (int i = 0; i < 10; ++i) e.frame();  // past the first frames' one-off work
    const auto before = testsupport::allocationCount();
    for (auto _ : state) e.frame();
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(testsupport::allocationCount() - before) /
                           static_cast<double>(state.iterations()));
}
BENCHMARK(AdVideoFrame);

}  // namespace

BENCHMARK_MAIN();
