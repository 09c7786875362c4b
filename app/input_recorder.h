// SPDX-License-Identifier: MIT
#pragma once

#include <fstream>
#include <string>

#include "engine/core/engine_system.h"

namespace app {

/// Writes the player's action presses of a run in the replay text format (see InputReplay), so
/// that a developer records a replay by playing. Times count from the first frame, as a replay's
/// do; an action pressed and released within one frame is written as a down and an up at the
/// same time, so that the replay sees the same frames.
class InputRecorder : public engine::EngineSystem {
public:
    explicit InputRecorder(const std::string& path);
    bool ok() const { return static_cast<bool>(out_); }
    int written() const { return written_; }

    void step(Phase phase, engine::Engine& engine) override;

private:
    std::ofstream out_;
    bool firstFrame_ = true;
    double time_ = 0.0;
    int written_ = 0;
};

}  // namespace app
