// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace app {

// Builders of the scenes of the build list. Each lives in its own file of app/ and calls into
// the layers that own the scene's content.
void buildLoadingScene(engine::Scene& scene);
/// The services that live for the whole run (progress record, audio, scene loader, service hub,
/// toasts and fade), on kept objects. The loading scene builds them; a run started in another
/// scene (--scene) builds them first. Building them twice changes nothing.
void buildLongLivedSingletons(engine::Engine& engine);
void buildHomeScene(engine::Scene& scene);
void buildLevelScene(engine::Scene& scene, int level);
void buildGetNewSkinScene(engine::Scene& scene);
void buildSandboxScene(engine::Scene& scene);

}  // namespace app
