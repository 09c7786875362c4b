// SPDX-License-Identifier: MIT
#include "services/boot/spl.h"

#include "engine/core/engine.h"
#include "services/boot/load_scene_manager.h"

namespace services {

void Spl::onStart() {
    invoke(kSeconds, [this] { LoadScene(); });
}

void Spl::LoadScene() {
    // Loads by build index directly, so the steps LoadHome takes before its load, such as ending a
    // skin trial, do not run here.
    engine().scenes().load(LoadSceneManager::kHomeIndex);
}

}  // namespace services
