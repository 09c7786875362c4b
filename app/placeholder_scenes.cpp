// SPDX-License-Identifier: MIT
// Scenes whose content comes with later work: each loads, and holds one named root object so
// that a script can see where it is.
#include "app/scene_builders.h"
#include "platform/core/scene.h"

namespace app {

void buildHomeScene(engine::Scene& scene) { scene.createObject("HomeRoot"); }
void buildLevelScene(engine::Scene& scene, int) { scene.createObject("LevelRoot"); }
void buildGetNewSkinScene(engine::Scene& scene) { scene.createObject("GetNewSkinRoot"); }

}  // namespace app
