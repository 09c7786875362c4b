// SPDX-License-Identifier: MIT
#include "data/catalogues/catalogue_reader.h"

#include "engine/core/bounded_reader.h"

namespace data {

// Turns a catalogue's text into JSON and reads its entries field by field, throwing CatalogueError
// at the first thing that does not fit. The typed readers get their value through raw and report
// through fail, which adds the file, the zero-based entry position and the field. parse and array
// work on the whole document, so their errors name no entry.
void CatalogueReader::fail(const char* field, const std::string& problem) const {
    throw CatalogueError(file_ + ": entry " + std::to_string(index_) + ": \"" + field + "\" " + problem);
}

// The result refers into the entry, so the document must outlive it. A field holding null counts
// as present, and an entry that is not an object reports the field as missing.
const nlohmann::json& CatalogueReader::raw(const char* field) const {
    auto it = entry_.find(field);
    if (it == entry_.end()) fail(field, "is missing");
    return *it;
}

int CatalogueReader::integer(const char* field, int lo, int hi) const {
    const auto& v = raw(field);
    // A number written as 5.0 is a floating-point value in JSON and is refused too.
    if (!v.is_number_integer()) fail(field, "must be a whole number");
    long long n = v.get<long long>();
    if (n < lo || n > hi) fail(field, "must be from " + std::to_string(lo) + " to " + std::to_string(hi));
    return static_cast<int>(n);
}

std::string CatalogueReader::text(const char* field, bool allowEmpty) const {
    const auto& v = raw(field);
    if (!v.is_string()) fail(field, "must be text");
    std::string s = v.get<std::string>();
    if (s.empty() && !allowEmpty) fail(field, "must not be empty");
    return s;
}

// Matching is exact and the result is the position in names: with level, coin, rescue, boss the
// text "rescue" gives 2. Callers cast this to an enum, so both orders must agree.
int CatalogueReader::enumeration(const char* field, std::initializer_list<const char*> names) const {
    std::string s = text(field);
    int i = 0;
    std::string all;
    for (const char* n : names) {
        if (s == n) return i;
        all += (i ? ", " : "") + std::string(n);
        ++i;
    }
    fail(field, "is \"" + s + "\", not one of " + all);
}

nlohmann::json CatalogueReader::parse(const std::string& file, const std::string& text) {
    if (std::string why = engine::BoundedReader::check(text, kMaxFileBytes); !why.empty())
        throw CatalogueError(file + " " + why);
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw CatalogueError(file + ": not valid JSON: " + e.what());
    }
}

// The returned reference points into doc, which the caller has to keep alive while reading
// entries.
const nlohmann::json& CatalogueReader::array(const std::string& file, const nlohmann::json& doc,
                                             const char* name) {
    auto it = doc.is_object() ? doc.find(name) : doc.end();
    if (!doc.is_object() || it == doc.end() || !it->is_array())
        throw CatalogueError(file + ": needs an array \"" + std::string(name) + "\"");
    return *it;
}

}  // namespace data
