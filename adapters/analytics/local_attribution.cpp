// SPDX-License-Identifier: MIT
#include "adapters/analytics/local_attribution.h"

#include "adapters/analytics/event_sink.h"
#include "adapters/settings/secret.h"
#include "engine/core/log.h"

namespace adapters {

namespace {
// Turns attribution calls into events for the sink and holds them back until a start with an
// application token has come. The tracking calls build an event and pass it to send(), which
// delivers it or keeps it in waiting_. start() delivers its own event first and then those that
// waited, in their order.
const char* environmentName(Attribution::Environment e) {
    return e == Attribution::Environment::Sandbox ? "sandbox" : "production";
}
}  // namespace

LocalAttribution::LocalAttribution(EventSink& sink, std::map<std::string, std::string> eventTokens)
    : sink_(sink) {
    // Turned round because trackEvent() gets a token and needs the name. If two names share a
    // token, the last name in map order wins.
    for (auto& [name, token] : eventTokens) tokenToName_[token] = name;
}

void LocalAttribution::start(const Config& config) {
    if (started_) {
        engine::Log::info(std::string("attribution: already started (") + environmentName(environment_) +
                          "); the " + environmentName(config.environment) + " start changes nothing");
        return;
    }
    // started_ stays false, so a later start with a token still works and the waiting events are
    // kept.
    if (config.appToken.empty()) {
        engine::Log::warning("attribution: no application token; not started");
        return;
    }
    started_ = true;
    environment_ = config.environment;
    sink_.deliver({"attribution",
                   "start",
                   {{"environment", std::string(environmentName(config.environment))},
                    {"sendInBackground", std::string(config.sendInBackground ? "true" : "false")}},
                   {}});
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& e : waiting) sink_.deliver(std::move(e));
}

// Before the start only the first 100 events are held; later ones are dropped without a log line.
void LocalAttribution::send(TrackedEvent e) {
    if (started_)
        sink_.deliver(std::move(e));
    else if (waiting_.size() < 100)
        waiting_.push_back(std::move(e));
}

void LocalAttribution::trackEvent(const std::string& eventToken) {
    auto it = tokenToName_.find(eventToken);
    // A token that is not in the table becomes "unknown_event", so the token itself stays out of
    // the record.
    send({"attribution", it != tokenToName_.end() ? it->second : std::string("unknown_event"), {}, {}});
}

void LocalAttribution::trackAdRevenue(const AdRevenue& r) {
    send({"attribution",
          "ad_revenue",
          {{"source", r.source},
           {"revenue", r.amount},
           {"currency", r.currency},
           {"network", r.network},
           {"adUnit", Secret::mask(r.adUnit)},  // ad-unit ids identify the account
           {"placement", r.placement}},
          {}});
}

}  // namespace adapters
