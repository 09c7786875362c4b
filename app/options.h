// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace app {

/// What the command line asked for.
struct Options {
    bool headless = false;   ///< no window, deterministic 1/60 s frames
    bool offscreen = false;  ///< like headless, but every frame is rendered with no display
    std::string dataDir;     ///< empty: $XDG_DATA_HOME/spirit-quest
    std::uint64_t seed = 0;  ///< 0: seeded from the clock
    bool seedGiven = false;
    std::string clock;    ///< ISO local date-time the clock starts at; empty: the system clock
    std::string script;   ///< automation script file, "-" for standard input
    std::string scene;    ///< developer: start in this scene (e.g. "Sandbox")
    std::string record;   ///< developer: write the player's action presses here as a replay
    std::string quality;  ///< low, medium or high for this run; empty: as the settings say
    double fpsLog = 0.0;  ///< seconds between frame-rate log lines; 0: none
    /// When the process started (start-to-first-frame is measured from here).
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

}  // namespace app
