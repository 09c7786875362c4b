// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "adapters/analytics/attribution.h"

namespace adapters {

/// Test double: keeps what it was asked.
class FakeAttribution : public Attribution {
  public:
    // Repeated starts are all kept, so a test can count them.
    void start(const Config& config) override { starts.push_back(config); }
    // Any start() call counts, even one with an empty application token, which LocalAttribution
    // turns down.
    bool started() const override { return !starts.empty(); }
    // Kept as given, also before any start; nothing is held back.
    void trackEvent(const std::string& eventToken) override { eventTokens.push_back(eventToken); }
    void trackAdRevenue(const AdRevenue& revenue) override { revenues.push_back(revenue); }
    std::vector<Config> starts;
    std::vector<std::string> eventTokens;
    std::vector<AdRevenue> revenues;
};

}  // namespace adapters
