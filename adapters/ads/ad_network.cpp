// SPDX-License-Identifier: MIT
#include "adapters/ads/ad_network.h"

namespace adapters {

// Maps each override mode to the short text used in logs. The return after the switch also gives a
// value outside the enumerators the name "settings".
const char* AdNetwork::modeName(Mode m) {
    switch (m) {
        case Mode::Settings:
            return "settings";
        case Mode::Fill:
            return "fill";
        case Mode::NoFill:
            return "nofill";
        case Mode::CloseEarly:
            return "close-early";
    }
    return "settings";
}

}  // namespace adapters
