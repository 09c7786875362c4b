// SPDX-License-Identifier: MIT
#pragma once

#include "adapters/analytics/analytics.h"

namespace adapters {

/// Test double: keeps the events.
class FakeAnalytics : public Analytics {
  public:
    void logEvent(const std::string& name, std::vector<EventParam> params = {}) override {
        events.push_back({"analytics", name, std::move(params), {}});
    }
    std::vector<TrackedEvent> events;
};

}  // namespace adapters
