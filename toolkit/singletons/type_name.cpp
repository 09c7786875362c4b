// SPDX-License-Identifier: MIT
#include "toolkit/singletons/type_name.h"

#include "engine/core/log.h"

namespace toolkit::detail {

// Logs the missing-service error; the name "SDK" gives the line "SDKis nothing".
void logMissingSingleton(std::string_view fullName) {
    engine::Log::error(std::string(fullName) + "is nothing");
}

}  // namespace toolkit::detail
