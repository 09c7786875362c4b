// SPDX-License-Identifier: MIT
#pragma once

#include "adapters/json/record_fields.h"

namespace data {

/// An element of the progress record's list of unlocked spirits.
struct SpiritUnlock {
    int ID = 0;
    SQ_JSON_FIELDS(SpiritUnlock, ID)
    bool operator==(const SpiritUnlock&) const = default;
};

}  // namespace data
