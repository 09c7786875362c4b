// SPDX-License-Identifier: MIT
#pragma once

#include "adapters/analytics/analytics.h"

namespace adapters {

class EventSink;

/// The analytics stand-in: delivers each event to the EventSink as service "analytics".
class LocalAnalytics : public Analytics {
  public:
    /// `sink` must outlive this service.
    explicit LocalAnalytics(EventSink& sink) : sink_(sink) {}
    void logEvent(const std::string& name, std::vector<EventParam> params = {}) override;

  private:
    EventSink& sink_;
};

}  // namespace adapters
