// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/analytics/tracked_event.h"
#include "platform/core/engine_service.h"

namespace engine {

class EventSink;

/// The revenue of one paid ad impression.
struct AdRevenue {
    std::string source;     ///< the mediation SDK that paid, e.g. kSourceLocalMediation
    double amount = 0.0;
    std::string currency = "USD";
    std::string network;    ///< the ad network that filled the impression
    std::string adUnit;
    std::string placement;
};

/// Attribution: events identified by tokens, and ad revenue. Found with
/// engine.service<AttributionService>(). Events before start() wait and go out once it runs.
class AttributionService : public EngineService {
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

    void step(Phase, Engine&) override {}
};

/// The attribution stand-in: delivers to the EventSink as service "attribution". Tokens are
/// secrets, so the record names an event by the name it has in the settings' token table and
/// never holds the token itself.
class LocalAttributionService : public AttributionService {
public:
    /// `sink` must outlive this service. `eventTokens` maps event names to their tokens.
    LocalAttributionService(EventSink& sink, std::map<std::string, std::string> eventTokens);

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

/// Test double: keeps what it was asked.
class FakeAttributionService : public AttributionService {
public:
    void start(const Config& config) override { starts.push_back(config); }
    bool started() const override { return !starts.empty(); }
    void trackEvent(const std::string& eventToken) override { eventTokens.push_back(eventToken); }
    void trackAdRevenue(const AdRevenue& revenue) override { revenues.push_back(revenue); }
    std::vector<Config> starts;
    std::vector<std::string> eventTokens;
    std::vector<AdRevenue> revenues;
};

}  // namespace engine
