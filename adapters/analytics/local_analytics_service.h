// SPDX-License-Identifier: MIT
#pragma once

#include "adapters/analytics/analytics_service.h"

namespace adapters {

class EventSink;

/// The analytics stand-in: delivers each event to the EventSink as service "analytics".
class LocalAnalyticsService : public AnalyticsService {
public:
    /// `sink` must outlive this service.
    explicit LocalAnalyticsService(EventSink& sink) : sink_(sink) {}
    void logEvent(const std::string& name, std::vector<EventParam> params = {}) override;

private:
    EventSink& sink_;
};

}  // namespace adapters
