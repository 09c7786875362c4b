// SPDX-License-Identifier: MIT
// What a save of a typical progress record costs the frame (target: under 0.2 ms; the writer's
// thread does the disk work meanwhile), what the disk work itself takes, one load, and one event
// post to 10 listeners.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "adapters/storage/data_folder.h"
#include "data/progress/gamedata.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "toolkit/events/event_dispatcher.h"
#include "toolkit/save/save_game_manager.h"

namespace {

// A record after some weeks of play: most skins and spirits unlocked, counts under way.
void fillTypical(data::Gamedata& gd) {
    auto& d = gd.Data();
    d.firstOpen = false, d.coin = 12840, d.life = 6, d.currentLevel = 34, d.skinSellect = 5, d.spirit = 2;
    d.dateTimeDaily = 20261224, d.dayDaily = 3, d.dateTimeSpin = 20261223;
    for (int i = 0; i < 14; ++i) gd.SetSkinUnlock(i);
    for (int i = 0; i < 6; ++i) gd.SetSpiritUnlock(i);
    for (int i = 6; i < 10; ++i) d.listSpiritCount.push_back({i, i - 4});
}

struct Fixture {
    std::string folder;
    engine::Engine engine;
    data::Gamedata* gd = nullptr;
    Fixture() {
        engine::Log::setConsole(false);
        folder = (std::filesystem::temp_directory_path() / "sq-bench-storage").string();
        std::filesystem::remove_all(folder);
        adapters::DataFolder::setPath(folder);
        engine.scenes().setBuildList({{"Loading", nullptr}});
        engine.scenes().loadNow(0);
        gd = &engine.scenes().active().createObject("Gamedata").addComponent<data::Gamedata>();
        gd->RegisterSaveData();
        fillTypical(*gd);
    }
    ~Fixture() { std::filesystem::remove_all(folder); }
};

// The frame's part of a save: the setter turns the record into bytes and hands them over. The
// writer keeps writing (and joining the saves that queue up) in the background, as it does
// when the game saves every few frames.
void BM_SaveOnTheFrame(benchmark::State& state) {
    Fixture f;
    f.gd->Save();
    toolkit::SaveGameManager::I().WaitForWrites();
    int coin = 0;
    for (auto _ : state) f.gd->SetCoin(++coin);  // the setter saves with backup
    toolkit::SaveGameManager::I().WaitForWrites();
    state.counters["bytes"] = static_cast<double>(
        std::filesystem::file_size(f.folder + "/" + toolkit::SaveGameManager::MANDATORY_SAVE_NAME));
}
BENCHMARK(BM_SaveOnTheFrame)->Unit(benchmark::kMicrosecond);

// One save until it is on the disk: write beside, flush, read the old file back, rotate, rename,
// flush the folder. This is the writer thread's work, no longer the frame's.
void BM_SaveToDisk(benchmark::State& state) {
    Fixture f;
    f.gd->Save();
    int coin = 0;
    for (auto _ : state) {
        f.gd->SetCoin(++coin);
        toolkit::SaveGameManager::I().WaitForWrites();
    }
}
BENCHMARK(BM_SaveToDisk)->Unit(benchmark::kMicrosecond);

void BM_Load(benchmark::State& state) {
    Fixture f;
    f.gd->Save();
    for (auto _ : state) toolkit::SaveGameManager::I().Load(true, true, false);
}
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);

struct Listener : engine::Component {
    int heard = 0;
    void OnData(engine::Component*, const toolkit::EventParam&) { ++heard; }
};

void BM_PostToTenListeners(benchmark::State& state) {
    engine::Log::setConsole(false);
    engine::Engine engine;
    engine.scenes().setBuildList({{"A", nullptr}});
    engine.scenes().loadNow(0);
    std::vector<Listener*> ls;
    for (int i = 0; i < 10; ++i) {
        auto& l = engine.scenes().active().createObject("l").addComponent<Listener>();
        toolkit::EventDispatcher::RegisterListener(toolkit::EventID::UpdateData,
                                                   toolkit::bind(l, &Listener::OnData));
        ls.push_back(&l);
    }
    engine::Component* sender = ls.front();
    for (auto _ : state) toolkit::EventDispatcher::PostEvent(toolkit::EventID::UpdateData, sender);
    benchmark::DoNotOptimize(ls.back()->heard);
    toolkit::EventDispatcher::ClearAllListener();
}
BENCHMARK(BM_PostToTenListeners);

}  // namespace

BENCHMARK_MAIN();
