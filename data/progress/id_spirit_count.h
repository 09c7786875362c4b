// SPDX-License-Identifier: MIT
#pragma once

#include "adapters/json/record_fields.h"

namespace data {

/// An element of the progress record: a spirit and the rewarded videos watched towards unlocking it.
struct IDSpiritCount {
    int id = 0;
    int count = 0;
    SQ_JSON_FIELDS(IDSpiritCount, id, count)
    bool operator==(const IDSpiritCount&) const = default;
};

}  // namespace data
