// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class Scene;
}

namespace app {

// Builders of the scenes of the build list. Each lives in its own file of app/ and calls into
// the layers that own the scene's content.
void buildLoadingScene(engine::Scene& scene);
void buildHomeScene(engine::Scene& scene);
void buildLevelScene(engine::Scene& scene, int level);
void buildGetNewSkinScene(engine::Scene& scene);
void buildSandboxScene(engine::Scene& scene);

}  // namespace app
