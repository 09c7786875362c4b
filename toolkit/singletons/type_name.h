// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace toolkit {

/// A service's stable full type name: every singleton service declares
///   static constexpr std::string_view kTypeName = "SDK";
/// (a mangled compiler name would change between builds and platforms).
template <class T>
concept NamedSingleton = requires {
    { T::kTypeName } -> std::convertible_to<std::string_view>;
};

template <NamedSingleton T>
constexpr std::string_view fullTypeName() {
    return T::kTypeName;
}

/// The part of the full name after the last namespace separator ("::" or ".").
template <NamedSingleton T>
constexpr std::string_view simpleTypeName() {
    std::string_view n = T::kTypeName;
    auto p = n.find_last_of(":.");
    return p == std::string_view::npos ? n : n.substr(p + 1);
}

namespace detail {
/// The error line of a missing service: the full type name followed directly by "is nothing".
void logMissingSingleton(std::string_view fullName);
}  // namespace detail

}  // namespace toolkit
