// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace adapters {

/// Standard Base64 (alphabet A–Z a–z 0–9 + /, "=" padding).
class Base64 {
  public:
    static std::string encode(const std::vector<std::uint8_t>& bytes);
    static std::string encode(std::string_view bytes);
    /// Strict: the length is a multiple of 4, padding only at the end, no other characters
    /// (no blanks or line breaks), and the unused bits of the last group are zero. Bad input
    /// gives nullopt and, when `error` is given, the reason.
    static std::optional<std::vector<std::uint8_t>> decode(std::string_view text,
                                                           std::string* error = nullptr);
};

}  // namespace adapters
