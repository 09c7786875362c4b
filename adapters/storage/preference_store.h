// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace adapters {

/// Small integer settings by text key ("IsMute", "LS_3" …), kept in one JSON object in the data
/// folder and written (safely) on every change. Process-wide; load() reads the file at start.
class PreferenceStore {
  public:
    static constexpr const char* kFileName = "preferences.json";
    /// A bigger file is not read (the preferences start empty).
    static constexpr std::size_t kMaxFileBytes = 1u << 20;

    static PreferenceStore& instance();

    /// Reads the file of the current data folder; a missing file gives an empty store, a damaged
    /// one is logged and also gives an empty store (the file is replaced at the next change).
    void load();

    int getInt(std::string_view key, int fallback = 0) const;
    void setInt(std::string_view key, int value);
    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    const std::map<std::string, int, std::less<>>& values() const { return values_; }
    /// The whole store as one compact JSON object, keys in sorted order.
    std::string toJson() const;

  private:
    void write() const;
    std::map<std::string, int, std::less<>> values_;
};

}  // namespace adapters
