// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <string>
#include <vector>

#include "adapters/analytics/attribution.h"

namespace adapters {

class EventSink;

/// The attribution stand-in: delivers to the EventSink as service "attribution". Tokens are
/// secrets, so the record names an event by the name it has in the settings' token table and
/// never holds the token itself.
class LocalAttribution : public Attribution {
  public:
    /// `sink` must outlive this service. `eventTokens` maps event names to their tokens.
    LocalAttribution(EventSink& sink, std::map<std::string, std::string> eventTokens);

    void start(const Config& config) override;
    bool started() const override { return started_; }
    void trackEvent(const std::string& eventToken) override;
    void trackAdRevenue(const AdRevenue& revenue) override;

  private:
    void send(TrackedEvent e);
    EventSink& sink_;
    std::map<std::string, std::string> tokenToName_;
    bool started_ = false;
    Environment environment_ = Environment::Production;
    std::vector<TrackedEvent> waiting_;
};

}  // namespace adapters
