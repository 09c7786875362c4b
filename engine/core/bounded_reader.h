// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Reads what comes from outside the program (files of the data folder and the assets, remote
/// documents) within limits, so that a damaged or hostile input is refused with a reason instead
/// of filling the memory or the stack. The JSON parser itself keeps no stack per level, but
/// copying, comparing and writing a JSON tree recurse once per level of nesting: a value nested
/// tens of thousands deep overflows the stack long after it was parsed.
class BoundedReader {
  public:
    /// Arrays and objects inside each other. The game's files nest fewer than ten deep.
    static constexpr int kMaxDepth = 64;

    /// Why `text` is over the limits ("is 5000000 bytes, more than the 1048576 allowed", "is
    /// nested more than 64 levels deep"), or "" when it is within them. Brackets inside JSON
    /// strings do not count.
    static std::string check(std::string_view text, std::size_t maxBytes, int maxDepth = kMaxDepth);

    /// The JSON value of `text`; a discarded value (`is_discarded()`) with the reason in `error`
    /// when the text is over the limits or not JSON. Made for nlohmann::json and ordered_json,
    /// in the .cpp file: a header that includes the JSON library makes every file pay for it.
    template <class Json = nlohmann::json>
    static Json parseJson(std::string_view text, std::size_t maxBytes, std::string* error = nullptr,
                          int maxDepth = kMaxDepth);

    /// The whole content of `file` when it can be read and holds at most `maxBytes` bytes; a
    /// bigger file is refused from its size, before anything is read. Otherwise nullopt, with
    /// the reason in `error` ("cannot be read: …", "is 3000000000 bytes, more than …").
    static std::optional<std::string> readFile(const std::filesystem::path& file, std::size_t maxBytes,
                                               std::string* error = nullptr);

    /// The reason given for a size over `maxBytes`.
    static std::string tooBig(unsigned long long bytes, std::size_t maxBytes);
};

}  // namespace engine
