// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "adapters/analytics/tracked_event.h"
#include "engine/core/engine_system.h"

namespace adapters {

/// Named events with text or number parameters. Found with engine.system<Analytics>().
/// Sending never fails from the caller's point of view; delivery is the service's matter.
class Analytics : public engine::EngineSystem {
  public:
    virtual void logEvent(const std::string& name, std::vector<EventParam> params = {}) = 0;
    void step(Phase, engine::Engine&) override {}
};

}  // namespace adapters
