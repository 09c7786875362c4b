// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class Scene;
}

namespace screens {

/// Registers the level's menus (HUD, pause and revive popups) and adds the menu canvas
/// "MenuCanvas" with the menu stack to a level scene, drawn above the on-screen controls. The
/// level controller opens the HUD on it.
void buildLevelCanvas(engine::Scene& scene);

/// Registers the templates of the level's menus only.
void registerLevelMenus();

}  // namespace screens
