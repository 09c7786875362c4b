// SPDX-License-Identifier: MIT
#include "adapters/browser/browser.h"

#include <cctype>
#include <string>

namespace adapters {

// Judges from the text alone whether an address may be opened.
bool Browser::acceptable(std::string_view url) {
    std::string lower;
    for (char c : url.substr(0, 8)) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::size_t hostAt;
    if (lower.rfind("https://", 0) == 0)
        hostAt = 8;
    else if (lower.rfind("http://", 0) == 0)
        hostAt = 7;
    else
        return false;
    if (url.size() <= hostAt || url[hostAt] == '/' || url.size() > 4096) return false;
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7f) return false;
    return true;
}

}  // namespace adapters
