// SPDX-License-Identifier: MIT
#include "adapters/analytics/local_analytics_service.h"

#include "adapters/analytics/event_sink.h"

namespace adapters {

// Passes the event on to the sink at once, under service "analytics" and without a time.
void LocalAnalyticsService::logEvent(const std::string& name, std::vector<EventParam> params) {
    sink_.deliver({"analytics", name, std::move(params), {}});
}

}  // namespace adapters
