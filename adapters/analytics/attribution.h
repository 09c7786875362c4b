// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <string>
#include <vector>

#include "adapters/analytics/tracked_event.h"
#include "engine/core/engine_system.h"

namespace adapters {

/// The revenue of one paid ad impression.
struct AdRevenue {
    std::string source;  ///< the mediation SDK that paid, e.g. kSourceLocalMediation
    double amount = 0.0;
    std::string currency = "USD";
    std::string network;  ///< the ad network that filled the impression
    std::string adUnit;
    std::string placement;
};

/// Attribution: events identified by tokens, and ad revenue. Found with
/// engine.system<Attribution>(). Events before start() wait and go out once it runs.
class Attribution : public engine::EngineSystem {
  public:
    enum class Environment { Production, Sandbox };
    static constexpr const char* kSourceLocalMediation = "local_mediation";

    struct Config {
        std::string appToken;
        Environment environment = Environment::Production;
        bool sendInBackground = false;
    };

    /// Starts the SDK. Only the first start counts; a later one is logged and changes nothing.
    virtual void start(const Config& config) = 0;
    virtual bool started() const = 0;
    virtual void trackEvent(const std::string& eventToken) = 0;
    virtual void trackAdRevenue(const AdRevenue& revenue) = 0;

    void step(Phase, engine::Engine&) override {}
};

}  // namespace adapters
