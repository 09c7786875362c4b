// SPDX-License-Identifier: MIT
#include "app/progress_loader.h"

#include "data/progress/gamedata.h"
#include "platform/core/log.h"
#include "toolkit/save/save_game_manager.h"

namespace app {

// Registers the record before asking for the load, so that it is known to the storage by then;
// without a Gamedata, nothing is loaded.
void ProgressLoader::onStart() {
    data::Gamedata* gd = data::Gamedata::I();
    if (!gd) {
        engine::Log::error("no Gamedata in the first scene: the progress record is not loaded");
        return;
    }
    gd->RegisterSaveData();
    toolkit::SaveGameManager::I().Load(true, true, true);
}

}  // namespace app
