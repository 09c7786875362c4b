// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "adapters/ads/fake_ad_network.h"
#include "adapters/analytics/fake_analytics.h"
#include "adapters/analytics/fake_attribution.h"
#include "adapters/messaging/local_push_messaging.h"
#include "adapters/net/fixed_reachability.h"
#include "adapters/remote_config/fake_remote_config.h"
#include "adapters/settings/settings.h"
#include "adapters/storage/data_folder.h"
#include "adapters/storage/preference_store.h"
#include "app/scene_builders.h"
#include "data/progress/gamedata.h"
#include "engine/core/engine.h"
#include "engine/core/local_clock.h"
#include "engine/core/log.h"
#include "engine/core/main_thread_dispatcher.h"
#include "engine/input/input.h"
#include "services/ads/max_manager.h"
#include "services/boot/load_scene_manager.h"
#include "services/sdk/sdk.h"
#include "tests/support/temp_folder.h"
#include "toolkit/save/save_game_manager.h"

namespace shelltest {

/// The game's loading scene with test doubles for every outside service, on a data folder of
/// its own. Scenes: 0 Loading (the game's), 1 Home, n + 1 Level_n, then GetNewSkin (empty).
struct ShellFixture : testing::Test {
    testsupport::TempFolder tmp;
    std::unique_ptr<engine::Engine> e;
    engine::MainThreadDispatcher* dispatcher = nullptr;
    adapters::Settings* settings = nullptr;
    adapters::FakeAdNetwork* ads = nullptr;
    adapters::FakeAnalytics* analytics = nullptr;
    adapters::FakeAttribution* attribution = nullptr;
    adapters::FixedReachability* net = nullptr;
    engine::Input* input = nullptr;

    void SetUp() override {
        engine::Log::setConsole(false);
        engine::Log::clearLines();
        adapters::DataFolder::setPath(tmp.path());
        engine::LocalClock::set(*engine::DateTime::parseIso("2026-12-24T09:00:00"));
    }
    void TearDown() override {
        e.reset();
        engine::Log::setInfoEnabled(true);
        services::SDK::OnFetchCompleted().clear();
        services::SDK::IsShowingAdsReturn = false;
        services::LoadSceneManager::isWin = false;
        engine::LocalClock::useSystem();
    }

    /// A new run of the game (a previous one ends first). `addRemote` adds the remote
    /// configuration service (a FakeRemoteConfig when none is given).
    void boot(const std::function<void(engine::Engine&)>& addRemote = {}) {
        e.reset();
        adapters::PreferenceStore::instance().load();
        e = std::make_unique<engine::Engine>();
        e->time().setDeterministic(true);
        dispatcher = &e->addSystem<engine::MainThreadDispatcher>();
        input = &e->addSystem<engine::Input>();
        settings = &e->addSystem<adapters::Settings>();
        if (addRemote)
            addRemote(*e);
        else
            e->addSystem<adapters::FakeRemoteConfig>();
        analytics = &e->addSystem<adapters::FakeAnalytics>();
        attribution = &e->addSystem<adapters::FakeAttribution>();
        e->addSystem<adapters::LocalPushMessaging>();
        net = &e->addSystem<adapters::FixedReachability>();
        ads = &e->addSystem<adapters::FakeAdNetwork>();
        std::vector<engine::SceneManager::Entry> list{{"Loading", app::buildLoadingScene},
                                                      {"Home", emptyScene("HomeRoot")}};
        for (int n = 1; n <= 60; ++n) list.push_back({"Level_" + std::to_string(n), emptyScene("LevelRoot")});
        list.push_back({"GetNewSkin", emptyScene("GetNewSkinRoot")});
        e->scenes().setBuildList(std::move(list));
        e->scenes().loadNow(0);
    }
    static engine::SceneManager::Builder emptyScene(const char* root) {
        return [root](engine::Scene& s) { s.createObject(root); };
    }

    /// Leaves the loading screen for the home scene (which nothing changes by itself), so that
    /// objects a test puts in the active scene stay for as long as it runs.
    void goHome() {
        e->scenes().load(services::LoadSceneManager::kHomeIndex);
        frames(1);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) e->frame();
    }
    void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }
    /// Frames until `done` holds; answers from worker threads may take real time to arrive.
    bool runUntil(const std::function<bool()>& done, double maxRealSeconds = 10.0) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxRealSeconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            if (dispatcher->pending() == 0) std::this_thread::yield();
            e->frame();
        }
        return true;
    }

    /// Whether a recorded log line starts with `prefix`.
    static bool logged(const std::string& prefix) {
        for (const auto& l : engine::Log::lines())
            if (l.text.rfind(prefix, 0) == 0) return true;
        return false;
    }

    std::string scene() const { return e->scenes().active().name(); }
    services::SDK& sdk() const { return *services::SDK::Instance(); }
    services::MaxManager& max() const { return *sdk().maxManager; }
    data::Gamedata& gd() const { return *data::Gamedata::I(); }

    /// Boots with the fake remote configuration serving nothing, until the ad adapter is up
    /// with one rewarded video loaded. (The fake network answers in the next frame, as the real
    /// one does: a test runs a frame after completeLoad, finishVideo or failDisplay.)
    void bootWithVideoReady() {
        boot();
        ASSERT_TRUE(runUntil([&] { return sdk().recordsParsed() && ads->initialized(); }));
        ASSERT_EQ(ads->loads.size(), 1u);
        ads->completeLoad(true);
        goHome();  // its frame brings the answer
        ASSERT_TRUE(ads->isRewardedReady(""));
    }
    /// The analytics events named `name`, in order.
    std::vector<adapters::TrackedEvent> events(const std::string& name) const {
        std::vector<adapters::TrackedEvent> out;
        for (const auto& ev : analytics->events)
            if (ev.name == name) out.push_back(ev);
        return out;
    }
    static std::string text(const adapters::TrackedEvent& ev, const std::string& param) {
        for (const auto& p : ev.params)
            if (p.name == param) {
                if (auto* s = std::get_if<std::string>(&p.value)) return *s;
                if (auto* n = std::get_if<long long>(&p.value)) return std::to_string(*n);
            }
        return "<none>";
    }
};

}  // namespace shelltest
