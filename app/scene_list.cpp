// SPDX-License-Identifier: MIT
#include <cstdint>
#include <optional>
#include <string>

#include "app/game_app.h"
#include "app/scene_builders.h"
#include "data/progress/gamedata.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "services/boot/load_scene_manager.h"

namespace app {

// Registers the scenes under the names they are loaded by, with one level scene for each number
// from 1 to kLastLevel.
void addBuildList(engine::SceneManager& scenes, std::optional<std::uint64_t> levelSeed) {
    scenes.addScene("Loading", buildLoadingScene);
    scenes.addScene("Home", buildHomeScene);
    for (int n = 1; n <= data::Gamedata::kLastLevel; ++n)
        scenes.addScene(services::LoadSceneManager::LevelSceneName(n), [n, levelSeed](engine::Scene& s) {
            // Seeding comes before the build, so a level's random draws repeat on each load yet
            // differ between levels: seed 2 and level 3 give 2000009.
            if (levelSeed) s.engine().random().setSeed(*levelSeed * 1000003u + static_cast<std::uint64_t>(n));
            buildLevelScene(s, n);
        });
    scenes.addScene("GetNewSkin", buildGetNewSkinScene);
    scenes.addScene("Sandbox", buildSandboxScene);
}

}  // namespace app
