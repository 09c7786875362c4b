// SPDX-License-Identifier: MIT
#include <string>

#include "app/game_app.h"
#include "app/scene_builders.h"
#include "data/progress/gamedata.h"
#include "services/boot/load_scene_manager.h"

namespace app {

void addBuildList(engine::SceneManager& scenes) {
    scenes.addScene("Loading", buildLoadingScene);
    scenes.addScene("Home", buildHomeScene);
    for (int n = 1; n <= data::Gamedata::kLastLevel; ++n)
        scenes.addScene(services::LoadSceneManager::LevelSceneName(n),
                        [n](engine::Scene& s) { buildLevelScene(s, n); });
    scenes.addScene("GetNewSkin", buildGetNewSkinScene);
    scenes.addScene("Sandbox", buildSandboxScene);
}

}  // namespace app
