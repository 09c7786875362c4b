// SPDX-License-Identifier: MIT
#pragma once

#include "adapters/json/record_fields.h"

namespace data {

/// The id of an unlocked weapon. Weapons are declared in the record but the game has none yet.
struct WeaponUnlock {
    int ID = 0;
    SQ_JSON_FIELDS(WeaponUnlock, ID)
    bool operator==(const WeaponUnlock&) const = default;
};

}  // namespace data
