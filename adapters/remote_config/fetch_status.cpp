// SPDX-License-Identifier: MIT
#include "adapters/remote_config/fetch_status.h"

namespace adapters {

// Gives each status its name as a string literal, so the pointer stays valid for the whole run.
const char* dependencyStatusName(DependencyStatus s) {
    switch (s) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "UnavailableOther";
}

}  // namespace adapters
