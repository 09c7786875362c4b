// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace toolkit {

/// The name-to-text table of one save file: {"_keys":[names…],"_values":[texts…]}, element i of
/// one belonging to element i of the other. A name whose value is missing holds none.
class SaveTable {
  public:
    using Entry = std::pair<std::string, std::optional<std::string>>;
    /// Bytes of a save file: a hundred times a long player's record. A bigger file is not read.
    static constexpr std::size_t kMaxBytes = 4u << 20;

    void put(std::string name, std::string text);
    /// The text stored under `name`; none when the name is absent or has no value.
    std::optional<std::string> get(std::string_view name) const;
    const std::vector<Entry>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }

    /// Compact JSON, keys then values.
    std::string serialize() const;
    /// Nullopt (with the reason) when the text is not JSON (or over kMaxBytes or too deeply
    /// nested), not an object, or lacks the two arrays; a key that is not a text also makes the record bad.
    /// Values that are not texts read as none.
    static std::optional<SaveTable> parse(std::string_view text, std::string* error = nullptr);

  private:
    std::vector<Entry> entries_;
};

}  // namespace toolkit
