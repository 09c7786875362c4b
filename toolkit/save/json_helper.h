// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "adapters/json/record.h"

namespace toolkit {

/// JSON texts of lists of records, wrapped in an object (a top-level array cannot be a record).
/// Bad input is logged and gives an empty list.
template <class T>
class JsonHelper {
  public:
    /// {"Items":[…]}; with prettyPrint, indented by four blanks.
    static std::string ToJson(const std::vector<T>& list, bool prettyPrint = false) {
        adapters::json::Json j = adapters::json::Json::object();
        adapters::json::write(j["Items"], list);
        return prettyPrint ? j.dump(4) : j.dump();
    }
    /// The Items list of a wrapper text.
    static std::vector<T> FromJson(std::string_view json) { return member(json, "Items"); }
    /// A bare JSON array of T, read through the wrapper text { "array": <json>}.
    static std::vector<T> getJsonArray(std::string_view json) {
        return member("{ \"array\": " + std::string(json) + "}", "array");
    }
    /// The same through { "list": <json>}.
    static std::vector<T> getJsonList(std::string_view json) {
        return member("{ \"list\": " + std::string(json) + "}", "list");
    }

  private:
    static std::vector<T> member(std::string_view text, const char* name) {
        adapters::json::Json j =
            engine::BoundedReader::parseJson<adapters::json::Json>(text, adapters::json::kMaxRecordBytes);
        std::vector<T> out;
        if (j.is_discarded() || !j.is_object()) {
            logBad(name);
            return out;
        }
        auto it = j.find(name);
        if (it == j.end() || !adapters::json::read(*it, out)) logBad(name);
        return out;
    }
    static void logBad(const char* name);
};

namespace detail {
void logBadJsonList(const char* member);
}

template <class T>
void JsonHelper<T>::logBad(const char* name) {
    detail::logBadJsonList(name);
}

}  // namespace toolkit
