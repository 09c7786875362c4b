// SPDX-License-Identifier: MIT
#include "adapters/json/record.h"

namespace adapters::json::detail {

void addMisfit(Misfits& misfits, std::string path, const Json& value) {
    constexpr std::size_t kMaxText = 60;
    // Objects and arrays are named, not printed: they may be huge or deeply nested.
    std::string text = value.is_object()  ? std::string("an object")
                       : value.is_array() ? std::string("an array")
                                          : value.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() > kMaxText) text = text.substr(0, kMaxText) + "…";
    misfits.push_back({std::move(path), std::move(text)});
}

std::string memberPath(const std::string& path, const char* name) {
    return path.empty() ? std::string(name) : path + "." + name;
}

std::string elementPath(const std::string& path, std::size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

}  // namespace adapters::json::detail
