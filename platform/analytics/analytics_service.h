// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "platform/analytics/tracked_event.h"
#include "platform/core/engine_service.h"

namespace engine {

class EventSink;

/// Named events with text or number parameters. Found with engine.service<AnalyticsService>().
/// Sending never fails from the caller's point of view; delivery is the service's matter.
class AnalyticsService : public EngineService {
public:
    virtual void logEvent(const std::string& name, std::vector<EventParam> params = {}) = 0;
    void step(Phase, Engine&) override {}
};

/// The analytics stand-in: delivers each event to the EventSink as service "analytics".
class LocalAnalyticsService : public AnalyticsService {
public:
    /// `sink` must outlive this service.
    explicit LocalAnalyticsService(EventSink& sink) : sink_(sink) {}
    void logEvent(const std::string& name, std::vector<EventParam> params = {}) override;

private:
    EventSink& sink_;
};

/// Test double: keeps the events.
class FakeAnalyticsService : public AnalyticsService {
public:
    void logEvent(const std::string& name, std::vector<EventParam> params = {}) override {
        events.push_back({"analytics", name, std::move(params), {}});
    }
    std::vector<TrackedEvent> events;
};

}  // namespace engine
