// SPDX-License-Identifier: MIT
#include "app/game_app.h"

#include <chrono>
#include <fstream>
#include <iostream>

#include "app/adapter_commands.h"
#include "app/adapter_setup.h"
#include "app/animation_systems.h"
#include "app/audio_setup.h"
#include "app/expect_commands.h"
#include "app/graphics_setup.h"
#include "app/haptics_setup.h"
#include "app/hazard_describers.h"
#include "app/hero_commands.h"
#include "app/object_commands.h"
#include "app/presentation.h"
#include "app/progress_commands.h"
#include "app/replay_setup.h"
#include "app/runner.h"
#include "app/sandbox_commands.h"
#include "app/scene_builders.h"
#include "app/screen_commands.h"
#include "app/shell_commands.h"
#include "app/spirit_commands.h"
#include "app/storage_setup.h"
#include "app/ui_commands.h"
#include "engine/core/build_scope.h"
#include "engine/core/local_clock.h"
#include "engine/core/log.h"
#include "engine/core/main_thread_dispatcher.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui_render/frame_counter.h"
#include "engine/window/window_events.h"
#include "gameplay/layers/layers.h"
#include "toolkit/save/save_game_manager.h"

namespace app {

// Assembles the game and drives it frame by frame. The constructor settles time, random seed and
// clock, then sets up storage, systems and scenes, and loads the first scene last, so that the
// scene finds all of these in place. After that runScript() lets a Runner step the game through
// frame(), or runInteractive() hands the whole object to the windowed loop.
GameApp::GameApp(Options options)
    : options_(std::move(options)), engine_(std::make_unique<engine::Engine>()) {
    auto& time = engine_->time();
    time.setDeterministic(options_.headless || options_.offscreen || !options_.script.empty());
    // Without a given seed the current time is used, so such runs draw different numbers.
    std::uint64_t seed =
        options_.seedGiven
            ? options_.seed
            : static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    engine_->random().setSeed(seed);
    // A date that cannot be parsed is logged and the run goes on with the clock unchanged.
    if (!options_.clock.empty()) {
        auto t = engine::DateTime::parseIso(options_.clock);
        if (t)
            engine::LocalClock::set(*t);
        else
            engine::Log::error("--clock: not a date and time: " + options_.clock);
    }
    // Comes before the systems because addAdapters() asks DataFolder for the folder that holds the
    // settings and events.
    setUpStorage(options_);
    addSystems();
    addScenes();
    int first = 0;
    if (!options_.scene.empty()) {
        int i = engine_->scenes().indexOf(options_.scene);
        // An unknown scene name is logged and the game starts at scene 0.
        if (i < 0)
            engine::Log::error("--scene: no scene named \"" + options_.scene + "\"");
        else
            first = i;
    }
    // A start at any other scene passes over scene 0, so the long-lived singletons are built here,
    // inside a build scope, before that scene loads.
    if (first != 0) {
        engine::BuildScope scope(*engine_);
        buildLongLivedSingletons(*engine_);
    }
    engine_->scenes().loadNow(first);
}

GameApp::~GameApp() {
    // The engine goes first, so that a save started while it shuts down is still covered by the
    // wait below.
    engine_.reset();
    toolkit::SaveGameManager::I().WaitForWrites();  // the game quits with its last save on the disk
}

void GameApp::addSystems() {
    // Added first because addAdapters() looks for this dispatcher and hands it to the HTTP client.
    engine_->addSystem<engine::MainThreadDispatcher>();
    engine_->addSystem<engine::Input>();
    addReplaySystems(*engine_, options_);
    engine_->addSystem<engine::UiEventSystem>();
    addAnimationSystems(*engine_);
    engine_->addSystem<engine::PhysicsWorld>(gameplay::Layers::matrix());
    addAdapters(*engine_, options_);
    addAudio(*engine_, options_);
    // A failed start is logged and not thrown, so construction continues with the remaining
    // systems.
    if (!addPresentationSystems(*engine_, options_))
        engine::Log::error("the window or renderer could not start");
    addHaptics(*engine_);
}

void GameApp::addScenes() {
    // Only a seed given in the options is passed on; one taken from the current time is not, and
    // the scenes then get no level seed.
    addBuildList(engine_->scenes(),
                 options_.seedGiven ? std::optional<std::uint64_t>(options_.seed) : std::nullopt);
}

void GameApp::addCommands(Runner& runner) {
    addUiCommands(runner);
    addObjectCommands(runner);
    addAdapterCommands(runner);
    addAudioCommands(runner);
    addProgressCommands(runner);
    addPresentationCommands(runner, *engine_);
    addGraphicsCommands(runner, *engine_);
    addShellCommands(runner);
    addScreenCommands(runner);
    addSpiritCommands(runner);
    addHeroCommands(runner);
    addHazardDescribers();
    addReplayCommands(runner);
    addSandboxCommands(runner);
    addExpectCommands(runner);  // last: it reads what the print commands above write
}

void GameApp::frame() {
    const auto start = std::chrono::steady_clock::now();
    // The engine is told the fixed step whatever the frame really took. The wall time measured
    // around the call goes only to the frame counter, where there is one.
    engine_->frame(engine::Time::kDeterministicFrame);
    if (auto* counter = engine_->system<engine::FrameCounter>())
        counter->noteFrame(engine::Time::kDeterministicFrame,
                           std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

int GameApp::runScript() {
    // The runner advances the game through this callback, so scripted frames take the same path as
    // other calls of frame().
    Runner runner(*engine_, [this] { frame(); });
    addCommands(runner);
    // With a window (or --offscreen) SDL turns SIGINT/SIGTERM into a quit request.
    runner.setStopCheck([this] {
        auto* events = engine_->system<engine::WindowEvents>();
        // Without a WindowEvents system the check stays false and the script is not stopped by it.
        return events && events->quitRequested();
    });
    // A script named "-" is read from standard input.
    if (options_.script == "-") return runner.run(std::cin, std::cout, std::cout);
    std::ifstream file(options_.script);
    if (!file) {
        std::cout << "error: cannot read the script " << options_.script << std::endl;
        // Exit code 2 reports a script that could not be opened; otherwise the runner's own result
        // is returned.
        return 2;
    }
    return runner.run(file, std::cout, std::cout);
}

int GameApp::runInteractive() {
    return runWindowed(*this);
}

}  // namespace app
