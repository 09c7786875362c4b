// SPDX-License-Identifier: MIT
#include "adapters/analytics/local_analytics.h"

#include "adapters/analytics/event_sink.h"

namespace adapters {

// Tags the event as "analytics" and hands it straight to the sink with its time left empty.
void LocalAnalytics::logEvent(const std::string& name, std::vector<EventParam> params) {
    sink_.deliver({"analytics", name, std::move(params), {}});
}

}  // namespace adapters
