// SPDX-License-Identifier: MIT
#include "app/scene_builders.h"
#include "platform/core/scene.h"

namespace app {

void buildLoadingScene(engine::Scene& scene) { scene.createObject("LoadingRoot"); }

}  // namespace app
