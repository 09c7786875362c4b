// SPDX-License-Identifier: MIT
#include "toolkit/singletons/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace toolkit {

std::string demangledName(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && d ? std::string(d.get()) : std::string(mangled);
}

}  // namespace toolkit
