// SPDX-License-Identifier: MIT
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <variant>
#include <vector>

namespace adapters {

/// A parameter value of a reported event: a text, a whole number or a number.
using EventValue = std::variant<std::string, long long, double>;

struct EventParam {
    std::string name;
    EventValue value;
};

/// One event as it was handed to an outside service ("analytics" or "attribution").
struct TrackedEvent {
    std::string service;
    std::string name;
    std::vector<EventParam> params;  ///< in the order given
    std::string time;                ///< local time, ISO form

    /// {"service":…,"name":…,"params":{…}} (with "time" when `withTime`).
    nlohmann::ordered_json toJson(bool withTime = false) const;
};

}  // namespace adapters
