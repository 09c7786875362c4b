// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class Engine;
}

namespace app {

struct Options;
class Runner;
class GameApp;

/// Adds what draws the game: the render world and visibility always (headless runs need them
/// too), and for windowed and --offscreen runs the window, its event pump and the GL renderer.
/// Returns false when a window was wanted but could not be opened.
bool addPresentationSystems(engine::Engine& engine, const Options& options);
/// Runner commands of the presentation: `screenshot FILE`, `print-render`.
void addPresentationCommands(Runner& runner, engine::Engine& engine);
/// The real-time loop of a windowed run: frames of measured length at the target frame rate
/// until the window is closed. Returns the exit code.
int runWindowed(GameApp& game);

}  // namespace app
