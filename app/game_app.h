// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "app/options.h"
#include "engine/core/engine.h"

namespace app {

class Runner;

/// The assembled game: the engine with its services, the build list of scenes, and the run loop
/// (headless for scripts, or a window when the presentation layer is there).
class GameApp {
  public:
    explicit GameApp(Options options);
    ~GameApp();

    engine::Engine& engine() { return *engine_; }
    const Options& options() const { return options_; }

    /// Runs one frame (1/60 s in headless and scripted runs).
    void frame();
    /// Runs the script of the options; returns the process exit code.
    int runScript();
    /// Runs interactively until the player quits; returns the process exit code.
    int runInteractive();

  private:
    void addSystems();
    void addScenes();
    void addCommands(Runner& runner);

    Options options_;
    std::unique_ptr<engine::Engine> engine_;
};

/// The scene build list: index 0 "Loading", 1 "Home", n + 1 "Level_n" for n = 1…60,
/// then "GetNewSkin" and, last, the developer scene "Sandbox". With `levelSeed`, each level
/// starts the random series afresh from it and the level's number, so a level draws the same
/// numbers however it is entered (loaded directly, from home, after other levels): a recorded
/// run replays the same fight.
void addBuildList(engine::SceneManager& scenes, std::optional<std::uint64_t> levelSeed = std::nullopt);

}  // namespace app
