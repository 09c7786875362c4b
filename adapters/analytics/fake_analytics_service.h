// SPDX-License-Identifier: MIT
#pragma once

#include "adapters/analytics/analytics_service.h"

namespace adapters {

/// Test double: keeps the events.
class FakeAnalyticsService : public AnalyticsService {
public:
    void logEvent(const std::string& name, std::vector<EventParam> params = {}) override {
        events.push_back({"analytics", name, std::move(params), {}});
    }
    std::vector<TrackedEvent> events;
};

}  // namespace adapters
