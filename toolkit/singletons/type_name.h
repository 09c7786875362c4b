// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <typeinfo>

namespace toolkit {

/// The name a service is known by in log lines and object names: T::kTypeName when the class
/// declares one (the game's services do), otherwise the demangled C++ name.
std::string demangledName(const char* mangled);

template <class T>
std::string typeName() {
    if constexpr (requires { T::kTypeName; })
        return T::kTypeName;
    else
        return demangledName(typeid(T).name());
}

/// The simple name: the part after the last "::".
template <class T>
std::string simpleTypeName() {
    std::string n = typeName<T>();
    auto p = n.rfind("::");
    return p == std::string::npos ? n : n.substr(p + 2);
}

}  // namespace toolkit
