// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace app {

/// The clock replays and recordings keep to: seconds since the level's start, the first frame of
/// a scene that holds the hero (the frame he first spawns). It is the same however the level was
/// entered (loaded directly, through the play button and its fade, right after another level),
/// so a recorded run plays back the same. Outside a level it does not run. Each later frame adds
/// its unscaled length, so a paused game does not stop it.
class LevelClock {
  public:
    /// Keeps the clock for this frame; call once per frame, in the input phase.
    void frame(const engine::Engine& engine);

    /// A level is being played (its first frame has begun).
    bool running() const { return running_; }
    /// Seconds since the level's first frame, which is time 0.
    double time() const { return time_; }
    /// Counts the levels started so far: a new value is a new level (or the same one again).
    int starts() const { return starts_; }

    /// The time the coming frame will have: 0 when a level has been loaded since the last frame,
    /// none when no level is being played or about to start.
    std::optional<double> nextFrame(const engine::Engine& engine) const;

    /// A scene is a level for the clock when the hero is in it.
    static bool isLevel(const engine::Scene& scene);

  private:
    int loads_ = -1;  ///< the scene manager's load count this clock last saw
    bool running_ = false;
    double time_ = 0.0;
    int starts_ = 0;
};

}  // namespace app
