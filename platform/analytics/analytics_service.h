// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "platform/analytics/tracked_event.h"
#include "platform/core/engine_service.h"

namespace engine {

/// Named events with text or number parameters. Found with engine.service<AnalyticsService>().
/// Sending never fails from the caller's point of view; delivery is the service's matter.
class AnalyticsService : public EngineService {
public:
    virtual void logEvent(const std::string& name, std::vector<EventParam> params = {}) = 0;
    void step(Phase, Engine&) override {}
};

}  // namespace engine
