// SPDX-License-Identifier: MIT
#include "adapters/storage/preference_store.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "adapters/storage/data_folder.h"
#include "adapters/storage/storage_error.h"
#include "engine/core/bounded_reader.h"
#include "engine/core/log.h"

namespace adapters {

// Keeps the preferences in a sorted in-memory map and mirrors them to one JSON file. load() fills
// the map, lookups read only the map, and a change goes through write(), which puts out the whole
// map again. Exceptions while the file is read or saved end in the log, so a caller carries on
// with what is in memory.
PreferenceStore& PreferenceStore::instance() {
    static PreferenceStore s;
    return s;
}

void PreferenceStore::load() {
    values_.clear();
    if (!DataFolder::exists(kFileName)) return;
    try {
        auto bytes = DataFolder::readAll(kFileName, kMaxFileBytes);
        std::string why;
        auto j = engine::BoundedReader::parseJson(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), kMaxFileBytes, &why);
        // A parse failure is turned into an exception so that the one handler below deals with it
        // like a failed read.
        if (j.is_discarded()) throw StorageError(why);
        if (!j.is_object()) throw StorageError("not a JSON object");
        for (const auto& [k, v] : j.items()) {
            // Values that are not integers, or do not fit an int, are skipped one by one: 1.5,
            // "3", true and 3000000000 are left out while their neighbours load. As write() puts
            // out only the map, skipped entries are gone from the file after the next change.
            if (!v.is_number_integer()) continue;
            auto n = v.get<long long>();
            if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) continue;
            values_[k] = static_cast<int>(n);
        }
    } catch (const std::exception& e) {
        values_.clear();
        engine::Log::error(std::string("the preferences cannot be read, starting empty: ") + e.what());
    }
}

int PreferenceStore::getInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

void PreferenceStore::setInt(std::string_view key, int value) {
    auto it = values_.find(key);
    // Storing the value already held leaves the file alone. An absent key is stored even when the
    // value equals a reader's fallback, so hasKey() turns true.
    if (it != values_.end() && it->second == value) return;
    values_.insert_or_assign(std::string(key), value);
    write();
}

bool PreferenceStore::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void PreferenceStore::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    write();
}

void PreferenceStore::deleteAll() {
    values_.clear();
    write();
}

std::string PreferenceStore::toJson() const {
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [k, v] : values_) j[k] = v;
    return j.dump();
}

void PreferenceStore::write() const {
    try {
        DataFolder::writeAll(kFileName, toJson());
    } catch (const std::exception& e) {
        // The value stays in memory for this run; the next change tries the file again.
        engine::Log::error(std::string("the preferences cannot be saved: ") + e.what());
    }
}

}  // namespace adapters
