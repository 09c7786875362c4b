// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace adapters {

/// The remote configuration document: one JSON object whose members are the keys and whose
/// values are strings ({"appInfor_android": "{…}", "gameConfrig_android": "{…}"}). A member
/// whose value is not a string is left out with a warning that names it, and the others apply.
/// A document that is not a JSON object is refused as a whole, so that a broken document never
/// replaces good values.
struct RemoteDocument {
    /// A bigger document is refused before it is read.
    static constexpr std::size_t kMaxBytes = 1u << 20;

    bool ok = false;
    std::string error;                          ///< why it was refused, when !ok
    std::map<std::string, std::string> values;  ///< a key given twice keeps its last string value
    std::vector<std::string> warnings;          ///< one line for each member left out

    static RemoteDocument parse(std::string_view text);
};

}  // namespace adapters
