// SPDX-License-Identifier: MIT
#include "engine/ui/toggle.h"

namespace engine {

void Toggle::setIsOn(bool on) {
    if (on == on_) return;
    on_ = on;
    if (onValueChanged) onValueChanged(on_);
}

}  // namespace engine
