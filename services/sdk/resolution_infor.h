// SPDX-License-Identifier: MIT
#pragma once

#include "adapters/json/record_fields.h"

namespace services {

/// Screen-scaling record: kept so that a server sending it is understood.
struct ResolutionInfor {
    float Aspect = 0.0f;
    float Scaler = 0.0f;
    SQ_JSON_FIELDS(ResolutionInfor, Aspect, Scaler)
};

}  // namespace services
