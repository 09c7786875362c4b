// SPDX-License-Identifier: MIT
#include "gameplay/level_flow/level_manager.h"

#include "gameplay/level_flow/game_manager.h"
#include "platform/core/engine.h"
#include "platform/core/template_registry.h"
#include "services/tracking/tracking_manager.h"
#include "toolkit/ui/canvas_manager.h"

namespace gameplay {

int LevelManager::Level() const { return object().scene().buildIndex() - 1; }

void LevelManager::onStart() {
    engine().time().setTargetFrameRate(60);
    // The HUD opens when the scene has a menu canvas and the HUD's template exists.
    if (toolkit::CanvasManager::IsInstanceValid() && engine::TemplateRegistry::instance().has(std::string("UI/") + kHud))
        toolkit::CanvasManager::Init("UI/", kHud);
    GameManager::coinCollect = 0;
    const int level = Level();
    if (auto* tracking = services::TrackingManager::Instance()) tracking->LevelTracking(services::LevelType::Start, level);
    GameManager::levelPlay = level;
}

}  // namespace gameplay

namespace gameplay {

void LevelManager::Win() {}
void LevelManager::Revivel() {}
void LevelManager::TrySkinInGame() {}

}  // namespace gameplay
