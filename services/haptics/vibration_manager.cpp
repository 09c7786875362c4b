// SPDX-License-Identifier: MIT
#include "services/haptics/vibration_manager.h"

#include "data/progress/gamedata.h"
#include "engine/core/engine.h"

namespace services {

void VibrationManager::Vibrate(adapters::HapticKind type) {
    data::Gamedata* gd = data::Gamedata::I();
    if (!gd || !gd->Vibrate()) return;
    auto* haptics = engine().system<adapters::Haptics>();
    if (haptics && haptics->supported()) haptics->play(type);
}

}  // namespace services
