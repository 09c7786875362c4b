// SPDX-License-Identifier: MIT
#include "toolkit/save/json_helper.h"

#include "engine/core/log.h"

namespace toolkit::detail {

// Logs the error line shared by all JsonHelper instantiations, so the template header needs no
// logging include.
void logBadJsonList(const char* member) {
    engine::Log::error(std::string("JsonHelper: the text is not a JSON object with an array \"") + member +
                       "\"");
}

}  // namespace toolkit::detail
