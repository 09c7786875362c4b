// SPDX-License-Identifier: MIT
#include "services/haptics/vibration_manager.h"

#include "data/progress/gamedata.h"
#include "engine/core/engine.h"
#include "toolkit/singletons/provided.h"

namespace services {

void VibrationManager::onCreate() {
    // Only the component that passes the instance check is registered, so code that knows just the
    // toolkit's SelectionHaptics interface reaches this instance.
    if (CheckInstance()) toolkit::Provided<toolkit::SelectionHaptics>::provide(*this, *this);
}

void VibrationManager::onDestroy() {
    toolkit::Provided<toolkit::SelectionHaptics>::withdraw(*this);
}

void VibrationManager::Vibrate(adapters::HapticKind type) {
    data::Gamedata* gd = data::Gamedata::I();
    // A missing progress record counts as the switch being off.
    if (!gd || !gd->Vibrate()) return;
    auto* haptics = engine().system<adapters::Haptics>();
    if (haptics && haptics->supported()) haptics->play(type);
}

}  // namespace services
