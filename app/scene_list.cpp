// SPDX-License-Identifier: MIT
#include <string>

#include "app/game_app.h"
#include "app/scene_builders.h"

namespace app {

void addBuildList(engine::SceneManager& scenes) {
    scenes.addScene("Loading", buildLoadingScene);
    scenes.addScene("Home", buildHomeScene);
    for (int n = 1; n <= 60; ++n)
        scenes.addScene("Level_" + std::to_string(n), [n](engine::Scene& s) { buildLevelScene(s, n); });
    scenes.addScene("GetNewSkin", buildGetNewSkinScene);
    scenes.addScene("Sandbox", buildSandboxScene);
}

}  // namespace app
