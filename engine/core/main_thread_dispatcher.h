// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/engine_system.h"

namespace engine {

/// Moves work from other threads onto the main thread: post() from any thread, and the queued
/// operations run at the start of the next frame (the Input phase), in the order they came.
class MainThreadDispatcher : public EngineSystem {
  public:
    void post(std::function<void()> fn);
    /// Runs everything queued so far (also callable directly by the run loop and tests).
    void drain();
    std::size_t pending() const;
    void step(Phase phase, Engine& engine) override;

  private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_, running_;
};

}  // namespace engine
