// SPDX-License-Identifier: MIT
#include "platform/analytics/local_analytics_service.h"

#include "platform/analytics/event_sink.h"

namespace engine {

// Labels each event as coming from "analytics" and passes it straight to the sink, keeping no
// copy.
void LocalAnalyticsService::logEvent(const std::string& name, std::vector<EventParam> params) {
    sink_.deliver({"analytics", name, std::move(params), {}});
}

}  // namespace engine
