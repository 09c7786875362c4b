// SPDX-License-Identifier: MIT
#include "services/sdk/api_extention.h"

namespace services {

std::optional<std::string> APIExtention::CorrectString(std::optional<std::string_view> text) {
    // Only a text that is empty on arrival gives none; one made of carriage returns alone gives an
    // empty string.
    if (!text || text->empty()) return std::nullopt;
    std::string out;
    out.reserve(text->size());
    for (char c : *text)
        if (c != '\r') out.push_back(c);
    return out;
}

}  // namespace services
