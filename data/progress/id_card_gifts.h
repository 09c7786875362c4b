// SPDX-License-Identifier: MIT
#pragma once

#include "adapters/json/record_fields.h"

namespace data {

/// An element of the progress record: a card gift and how many of it.
struct IDCardGifts {
    int id = 0;
    int count = 0;
    SQ_JSON_FIELDS(IDCardGifts, id, count)
    bool operator==(const IDCardGifts&) const = default;
};

}  // namespace data
