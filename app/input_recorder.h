// SPDX-License-Identifier: MIT
#pragma once

#include <fstream>
#include <string>

#include "app/level_clock.h"
#include "engine/core/engine_system.h"

namespace app {

/// Writes the player's action presses in levels in the replay text format (see InputReplay), so
/// that a developer records a replay by playing. Times are on the level's clock, as a replay's
/// are; each level played starts a part of its own under a comment naming it, with a `down` at 0
/// for what is already held when it starts; presses outside levels are not written. An action
/// pressed and released within one frame is written as a down and an up at the same time, so that
/// the replay sees the same frames.
class InputRecorder : public engine::EngineSystem {
  public:
    explicit InputRecorder(const std::string& path);
    bool ok() const { return static_cast<bool>(out_); }
    int written() const { return written_; }

    void step(Phase phase, engine::Engine& engine) override;

  private:
    std::ofstream out_;
    LevelClock clock_;
    int level_ = 0;  ///< the clock's start count of the level being written
    int written_ = 0;
};

}  // namespace app
