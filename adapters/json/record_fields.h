// SPDX-License-Identifier: MIT
#pragma once

// Plain data records that turn into JSON and back (adapters/json/record.h reads and writes them).
// A record lists its fields once:
//
//   struct SkinUnlock {
//       int ID = 0;
//       SQ_JSON_FIELDS(SkinUnlock, ID)
//   };
//
//   adapters::json::dump(rec)            -> {"ID":0}   (members in declaration order, compact)
//   adapters::json::parse<SkinUnlock>(t) -> the record, or nullopt when t is not a JSON object
//
// Reading is lenient, so that records written by older or newer builds still load: a missing
// member, or one of the wrong type (or out of range), keeps the field's default; unknown
// members are ignored; list elements of the wrong type are skipped. An integer field takes a
// number with a whole value however it is written (500, 500.0, 5e2). A reader that must tell
// what it left out passes a Misfits list. A field whose JSON name
// differs from the member lists itself by hand:
//
//   static auto jsonFields() { return std::make_tuple(adapters::json::field("class", &Item::kind)); }
//
// Supported field types: bool, integers, floating point, std::string, enums (as integers),
// std::vector of any supported type, nested records and adapters::json::Json.

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <tuple>
#include <vector>

// A record's header includes this file only: the JSON library itself is read by the files that
// turn records into JSON and back, since every file that includes it pays for its parser.
namespace adapters::json {

using Json = nlohmann::ordered_json;

template <class C, class M>
struct Field {
    const char* name;
    M C::*member;
};

template <class C, class M>
constexpr Field<C, M> field(const char* name, M C::*member) {
    return {name, member};
}

template <class T>
concept Record = requires {
    T::jsonFields();
};

/// Members that did not fit their fields while a record was read, each named by its path in the
/// record ("coinReward", "coinChestAds[2]", "inner.count") with the JSON text it held. The fields
/// keep the values they had.
struct Misfit {
    std::string path;
    std::string value;  ///< the member's JSON text, cut short when long
};
using Misfits = std::vector<Misfit>;

namespace detail {
template <class... F>
constexpr auto fields(int, F... f) {
    return std::make_tuple(f...);
}
}  // namespace detail

}  // namespace adapters::json

// Expansion helpers for SQ_JSON_FIELDS (up to 256 fields).
#define SQ_JSON_PARENS ()
#define SQ_JSON_EXPAND(...) SQ_JSON_EXPAND4(SQ_JSON_EXPAND4(SQ_JSON_EXPAND4(SQ_JSON_EXPAND4(__VA_ARGS__))))
#define SQ_JSON_EXPAND4(...) SQ_JSON_EXPAND3(SQ_JSON_EXPAND3(SQ_JSON_EXPAND3(SQ_JSON_EXPAND3(__VA_ARGS__))))
#define SQ_JSON_EXPAND3(...) SQ_JSON_EXPAND2(SQ_JSON_EXPAND2(SQ_JSON_EXPAND2(SQ_JSON_EXPAND2(__VA_ARGS__))))
#define SQ_JSON_EXPAND2(...) SQ_JSON_EXPAND1(SQ_JSON_EXPAND1(SQ_JSON_EXPAND1(SQ_JSON_EXPAND1(__VA_ARGS__))))
#define SQ_JSON_EXPAND1(...) __VA_ARGS__
#define SQ_JSON_FOR_EACH(T, ...) __VA_OPT__(SQ_JSON_EXPAND(SQ_JSON_FOR_EACH_HELPER(T, __VA_ARGS__)))
#define SQ_JSON_FOR_EACH_HELPER(T, a, ...) \
    , ::adapters::json::field(#a, &T::a) __VA_OPT__(SQ_JSON_FOR_EACH_AGAIN SQ_JSON_PARENS(T, __VA_ARGS__))
#define SQ_JSON_FOR_EACH_AGAIN() SQ_JSON_FOR_EACH_HELPER

/// Declares the record's JSON fields, in the order given; each JSON name is the member's name.
/// A template, so that the tuple of fields is built only in the files that read or write the
/// record, not in every file that includes its header.
#define SQ_JSON_FIELDS(Type, ...)                                                       \
    template <class Self = Type>                                                        \
    static auto jsonFields() {                                                          \
        return ::adapters::json::detail::fields(0 SQ_JSON_FOR_EACH(Self, __VA_ARGS__)); \
    }
