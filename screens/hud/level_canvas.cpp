// SPDX-License-Identifier: MIT
#include "screens/hud/level_canvas.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "screens/chest/chest_popup.h"
#include "screens/hud/game_play_panel.h"
#include "screens/options/options_popup.h"
#include "screens/pause/pause_popup.h"
#include "screens/revive/revive_popup.h"
#include "toolkit/ui/canvas_manager.h"

namespace screens {

namespace {
constexpr int kMenuSortOrder = 10;  ///< above the on-screen controls
}

void registerLevelMenus() {
    GamePlayPanel::RegisterTemplate();
    PausePopup::RegisterTemplate();
    RevivePopup::RegisterTemplate();
    OptionsPopup::RegisterTemplate();
    ChestPopup::RegisterTemplate();
}

void buildLevelCanvas(engine::Scene& scene) {
    registerLevelMenus();
    engine::Object& o = scene.createObject("MenuCanvas");
    o.addComponent<engine::Canvas>().sortOrder = kMenuSortOrder;
    o.addComponent<toolkit::CanvasManager>();
    // The level controller opens the HUD only when the stack's slot holds this canvas.
    toolkit::CanvasManager::instance();
}

}  // namespace screens
