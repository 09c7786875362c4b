// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class Scene;
}
namespace services {
class LoadSceneSpl;
}

namespace app {

/// The loading screen's 3D stage (screens::LoadingStage): a moonlit meadow with the hero and
/// the spirit under a starry sky, following `screen`'s logo and bar.
void buildLoadingStage(engine::Scene& scene, services::LoadSceneSpl& screen);

}  // namespace app
