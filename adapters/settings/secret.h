// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace adapters {

/// Helpers for keys and tokens that must never be shown or logged.
struct Secret {
    /// What may be shown in place of a secret: nothing of it but whether it is set.
    static std::string mask(std::string_view secret) {
        return secret.empty() ? std::string() : std::string("********");
    }
    /// A fresh random text of `length` characters from `alphabet` (used for per-installation
    /// placeholder keys, so that no key is built into the program).
    static std::string generate(std::size_t length, std::string_view alphabet);
};

}  // namespace adapters
