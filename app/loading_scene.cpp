// SPDX-License-Identifier: MIT
#include "app/progress_loader.h"
#include "app/scene_builders.h"
#include "data/progress/gamedata.h"
#include "platform/core/scene.h"

namespace app {

void buildLoadingScene(engine::Scene& scene) {
    scene.createObject("LoadingRoot");
    // The long-lived services of the run; they survive every scene load.
    engine::Object& services = scene.createObject("Gamedata");
    services.addComponent<data::Gamedata>();
    services.addComponent<ProgressLoader>();
    services.setPersistent();
}

}  // namespace app
