// SPDX-License-Identifier: MIT
#pragma once

#include "platform/analytics/analytics_service.h"

namespace engine {

/// Test double: keeps the events.
class FakeAnalyticsService : public AnalyticsService {
public:
    void logEvent(const std::string& name, std::vector<EventParam> params = {}) override {
        events.push_back({"analytics", name, std::move(params), {}});
    }
    std::vector<TrackedEvent> events;
};

}  // namespace engine
