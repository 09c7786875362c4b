// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace services {

/// Text helpers shared by the services.
struct APIExtention {
    /// A remote value made ready for parsing: none for an empty text, otherwise the text without
    /// its carriage returns (so CR-LF and LF line ends read alike).
    static std::optional<std::string> CorrectString(std::optional<std::string_view> text);
};

}  // namespace services
