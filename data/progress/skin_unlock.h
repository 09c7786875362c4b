// SPDX-License-Identifier: MIT
#pragma once

#include "adapters/json/record_fields.h"

namespace data {

/// An element of the progress record's list of unlocked skins.
struct SkinUnlock {
    int ID = 0;
    SQ_JSON_FIELDS(SkinUnlock, ID)
    bool operator==(const SkinUnlock&) const = default;
};

}  // namespace data
