// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "adapters/json/record_fields.h"

namespace services {

/// One entry of the cross-promotion list (a feature without behaviour in this game).
struct MoreGameInfo {
    std::string bundleID, name, icon, cover;
    SQ_JSON_FIELDS(MoreGameInfo, bundleID, name, icon, cover)
};

}  // namespace services
