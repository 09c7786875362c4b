// SPDX-License-Identifier: MIT
#include "adapters/analytics/tracked_event.h"

#include <nlohmann/json.hpp>

namespace adapters {

// Builds an event's JSON object, with keys in the order they are set.
nlohmann::ordered_json TrackedEvent::toJson(bool withTime) const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    if (withTime) j["time"] = time;
    j["service"] = service;
    j["name"] = name;
    j["params"] = nlohmann::ordered_json::object();
    // Each value keeps its own JSON type, so a long long stays an integer. If two parameters share
    // a name, the later value wins.
    for (const auto& p : params) std::visit([&](const auto& v) { j["params"][p.name] = v; }, p.value);
    return j;
}

}  // namespace adapters
