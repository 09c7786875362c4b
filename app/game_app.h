// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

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
/// then "GetNewSkin" and, last, the developer scene "Sandbox".
void addBuildList(engine::SceneManager& scenes);

}  // namespace app
