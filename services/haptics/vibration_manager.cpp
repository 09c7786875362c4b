// SPDX-License-Identifier: MIT
#include "services/haptics/vibration_manager.h"

#include "data/progress/gamedata.h"
#include "platform/core/engine.h"

namespace services {

void VibrationManager::Vibrate(engine::HapticKind type) {
    data::Gamedata* gd = data::Gamedata::I();
    if (!gd || !gd->Vibrate()) return;
    auto* haptics = engine().service<engine::Haptics>();
    if (haptics && haptics->supported()) haptics->play(type);
}

}  // namespace services
