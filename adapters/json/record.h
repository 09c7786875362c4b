// SPDX-License-Identifier: MIT
#pragma once

// Reading and writing the records declared with SQ_JSON_FIELDS (adapters/json/record_fields.h).

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "adapters/json/record_fields.h"
#include "engine/core/bounded_reader.h"

namespace adapters::json {

template <class T>
struct IsVector : std::false_type {};
template <class U, class A>
struct IsVector<std::vector<U, A>> : std::true_type {};

template <class T>
void write(Json& j, const T& v);
/// Reads `j` into `v`; returns false (and leaves `v` as it was) when `j` does not fit the type.
/// With `misfits`, the members of records and the list elements that were left out are added
/// to it, named from `path`.
template <class T>
bool read(const Json& j, T& v, Misfits* misfits = nullptr, const std::string& path = {});

template <class T>
void write(Json& j, const T& v) {
    if constexpr (std::is_same_v<T, Json>) {
        j = v;
    } else if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> ||
                         std::is_same_v<T, std::string>) {
        j = v;
    } else if constexpr (std::is_enum_v<T>) {
        j = static_cast<std::underlying_type_t<T>>(v);
    } else if constexpr (IsVector<T>::value) {
        j = Json::array();
        for (const auto& e : v) {
            Json item;
            write(item, e);
            j.push_back(std::move(item));
        }
    } else if constexpr (Record<T>) {
        j = Json::object();
        std::apply([&](const auto&... f) { ((write(j[f.name], v.*(f.member))), ...); }, T::jsonFields());
    } else {
        static_assert(sizeof(T) == 0, "this type has no JSON form: add SQ_JSON_FIELDS to it");
    }
}

namespace detail {
void addMisfit(Misfits& misfits, std::string path, const Json& value);
std::string memberPath(const std::string& path, const char* name);
std::string elementPath(const std::string& path, std::size_t index);
}  // namespace detail

template <class I>
bool readInteger(const Json& j, I& v) {
    if (j.is_number_unsigned()) {
        auto n = j.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) return false;
        v = static_cast<I>(n);
        return true;
    }
    if (j.is_number_integer()) {
        auto n = j.get<std::int64_t>();
        if constexpr (std::is_unsigned_v<I>) {
            if (n < 0 ||
                static_cast<std::uint64_t>(n) > static_cast<std::uint64_t>(std::numeric_limits<I>::max()))
                return false;
        } else {
            if (n < static_cast<std::int64_t>(std::numeric_limits<I>::min()) ||
                n > static_cast<std::int64_t>(std::numeric_limits<I>::max()))
                return false;
        }
        v = static_cast<I>(n);
        return true;
    }
    if (j.is_number_float()) {
        // A whole number written with a fraction or an exponent (500.0, 5e2) is that number.
        const double d = j.get<double>();
        if (!(d == std::trunc(d)) || d < static_cast<double>(std::numeric_limits<I>::min()) ||
            d >= std::ldexp(1.0, std::numeric_limits<I>::digits))
            return false;
        v = static_cast<I>(d);
        return true;
    }
    return false;
}

template <class T>
bool read(const Json& j, T& v, Misfits* misfits, const std::string& path) {
    if constexpr (std::is_same_v<T, Json>) {
        v = j;
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) return false;
        v = j.get<bool>();
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return readInteger(j, v);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) return false;
        v = j.get<T>();
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) return false;
        v = j.get<std::string>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> n{};
        if (!readInteger(j, n)) return false;
        v = static_cast<T>(n);
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) return false;
        T out;
        out.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            typename T::value_type item{};
            const std::string at = misfits ? detail::elementPath(path, i) : std::string();
            if (read(j[i], item, misfits, at))
                out.push_back(std::move(item));
            else if (misfits)
                detail::addMisfit(*misfits, at, j[i]);
        }
        v = std::move(out);
        return true;
    } else if constexpr (Record<T>) {
        if (!j.is_object()) return false;
        std::apply(
            [&](const auto&... f) {
                (
                    [&] {
                        auto it = j.find(f.name);
                        if (it == j.end()) return;
                        const std::string at = misfits ? detail::memberPath(path, f.name) : std::string();
                        if (!read(*it, v.*(f.member), misfits, at) && misfits)
                            detail::addMisfit(*misfits, at, *it);
                    }(),
                    ...);
            },
            T::jsonFields());
        return true;
    } else {
        static_assert(sizeof(T) == 0, "this type has no JSON form: add SQ_JSON_FIELDS to it");
    }
}

template <class T>
Json toJson(const T& v) {
    Json j;
    write(j, v);
    return j;
}

/// Compact JSON text (no blanks or line breaks), members in declaration order.
template <class T>
std::string dump(const T& v) {
    return toJson(v).dump();
}

/// A record from a JSON value: its defaults, overwritten by the members that fit; those that do
/// not are added to `misfits` when given.
template <Record T>
T fromJson(const Json& j, Misfits* misfits = nullptr) {
    T t{};
    read(j, t, misfits);
    return t;
}

/// Bytes of a record text that parse() reads; records are kilobytes.
inline constexpr std::size_t kMaxRecordBytes = 4u << 20;

/// A record from JSON text; nullopt (with the reason in `error`) when the text is not JSON, is
/// over kMaxRecordBytes or nested too deep, or is not an object.
template <Record T>
std::optional<T> parse(std::string_view text, std::string* error = nullptr, Misfits* misfits = nullptr) {
    std::string why;
    Json j = engine::BoundedReader::parseJson<Json>(text, kMaxRecordBytes, &why);
    if (j.is_discarded()) {
        if (error) *error = why == "is not valid JSON" ? "not JSON" : "the text " + why;
        return std::nullopt;
    }
    if (!j.is_object()) {
        if (error) *error = "not a JSON object";
        return std::nullopt;
    }
    return fromJson<T>(j, misfits);
}

}  // namespace adapters::json
