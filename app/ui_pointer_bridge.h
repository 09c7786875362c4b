// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/engine_system.h"

namespace engine {
class WindowEvents;
}

namespace app {

/// Hands the window's mouse and touch events to the UI event system each frame (after the
/// window has read them in the input phase), and notes which device was used last.
class UiPointerBridge : public engine::EngineSystem {
  public:
    explicit UiPointerBridge(engine::WindowEvents& events) : events_(events) {}
    void step(Phase phase, engine::Engine& engine) override;

  private:
    engine::WindowEvents& events_;  // both are services of the same engine; the window's lives longer
};

}  // namespace app
