// SPDX-License-Identifier: MIT
#include "toolkit/save/save_table.h"

#include <nlohmann/json.hpp>

#include "engine/core/bounded_reader.h"

namespace toolkit {

// Keeps a save file's records as an ordered list of names with optional texts, and turns that list
// into JSON text and back. put and parse both overwrite a known name in place, so names stay
// unique and get can stop at its first match. serialize writes two parallel arrays that parse
// pairs again by index.
void SaveTable::put(std::string name, std::string text) {
    for (auto& e : entries_)
        if (e.first == name) {
            e.second = std::move(text);
            return;
        }
    entries_.emplace_back(std::move(name), std::move(text));
}

std::optional<std::string> SaveTable::get(std::string_view name) const {
    for (const auto& e : entries_)
        if (e.first == name) return e.second;
    return std::nullopt;
}

std::string SaveTable::serialize() const {
    nlohmann::ordered_json keys = nlohmann::ordered_json::array(), values = nlohmann::ordered_json::array();
    for (const auto& [k, v] : entries_) {
        keys.push_back(k);
        // The null holds the place of a missing text. Names a (no text) and b ("x") give
        // [null,"x"]; without the null, "x" would be read back as a's text.
        if (v)
            values.push_back(*v);
        else
            values.push_back(nullptr);
    }
    nlohmann::ordered_json j;
    j["_keys"] = std::move(keys);
    j["_values"] = std::move(values);
    // With the replace handler, bytes that are not valid UTF-8 become the replacement character;
    // the default handler would throw instead.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<SaveTable> SaveTable::parse(std::string_view text, std::string* error) {
    auto fail = [error](std::string why) -> std::optional<SaveTable> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    std::string why;
    nlohmann::json j = engine::BoundedReader::parseJson(text, kMaxBytes, &why);
    if (j.is_discarded()) return fail(why == "is not valid JSON" ? "not JSON" : "the table " + why);
    if (!j.is_object()) return fail("not a JSON object");
    auto keys = j.find("_keys");
    auto values = j.find("_values");
    if (keys == j.end() || !keys->is_array()) return fail("no _keys array");
    if (values == j.end() || !values->is_array()) return fail("no _values array");
    SaveTable t;
    for (std::size_t i = 0; i < keys->size(); ++i) {
        const auto& k = (*keys)[i];
        if (!k.is_string()) return fail("a key is not a text");
        std::optional<std::string> v;
        if (i < values->size() && (*values)[i].is_string()) v = (*values)[i].get<std::string>();
        // A repeated name keeps its last value, as rebuilding a map from the arrays does.
        bool replaced = false;
        // The name also keeps its first position, and a later entry without a text clears the
        // earlier one: keys a, b, a with values "1", "2" give a no text and b "2".
        for (auto& e : t.entries_)
            if (e.first == k.get_ref<const std::string&>()) e.second = v, replaced = true;
        if (!replaced) t.entries_.emplace_back(k.get<std::string>(), std::move(v));
    }
    return t;
}

}  // namespace toolkit
