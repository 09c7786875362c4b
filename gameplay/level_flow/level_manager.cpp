// SPDX-License-Identifier: MIT
#include "gameplay/level_flow/level_manager.h"

#include "data/progress/gamedata.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/template_registry.h"
#include "gameplay/camera/camera_lead.h"
#include "gameplay/camera/simple_camera_controller.h"
#include "gameplay/level/game_manager.h"
#include "gameplay/player/player.h"
#include "gameplay/spirit/spirits.h"
#include "services/ad_types/reward_id.h"
#include "services/boot/data_manager.h"
#include "services/boot/load_scene_manager.h"
#include "services/sdk/sdk.h"
#include "services/tracking/tracking_manager.h"
#include "toolkit/events/event_dispatcher.h"
#include "toolkit/ui/canvas_manager.h"

namespace gameplay {

int LevelManager::Level() const {
    return services::LoadSceneManager::LevelOfBuildIndex(object().scene().buildIndex());
}

void LevelManager::onStart() {
    engine().time().setTargetFrameRate(services::DataManager::FrameRate(engine()));
    // The HUD opens when the scene has a menu canvas and the HUD's template exists.
    if (engine().findFirst<toolkit::CanvasManager>() &&
        engine::TemplateRegistry::instance().has(std::string("UI/") + kHud))
        toolkit::CanvasManager::Init("UI/", kHud);
    GameManager::coinCollect = 0;
    const int level = Level();
    if (auto* tracking = services::TrackingManager::Instance())
        tracking->LevelTracking(services::LevelType::Start, level);
    GameManager::levelPlay = level;
}

Player* LevelManager::CreateHero(const glm::vec3& at) {
    engine::Object* hero = engine::TemplateRegistry::instance().instantiate(playerTemplate, at);
    Player* p = hero ? hero->getComponent<Player>() : nullptr;
    if (!p) {
        engine::Log::error("LevelManager: the hero template \"" + playerTemplate + "\" made no Player");
        if (hero) hero->destroy();
        return nullptr;
    }
    playerScrip = p;
    // A level without the spirit yet is normal: none is made here.
    if (auto* spirits = engine().findFirst<Spirits>()) spirits->target = p->targetSpirits;
    toolkit::EventDispatcher::PostEvent(toolkit::EventID::Revivel, this);
    return p;
}

void LevelManager::OnHeroReady(Player& hero) {
    myCharacter = hero.myCharacter;
    player = hero.targetCenter;
    if (!playerScrip) playerScrip = &hero;
}

void LevelManager::Revivel() {
    if (data::Gamedata* gd = data::Gamedata::I(); gd && gd->Data().life >= 1) {
        gd->Data().life -= 1;
        gd->Save();
        toolkit::EventDispatcher::PostEvent(toolkit::EventID::UpdateData, this);
    }
    glm::vec3 at = transform().position();
    if (engine::Object* cp = checkPoint.get())
        at = cp->transform().position();
    else
        engine::Log::warning("LevelManager: no return point; the hero comes back at the level controller");
    Player* p = CreateHero(at);
    // The camera cuts to him (camera zones have given their framing back on the revive event).
    if (auto* cam = engine().findFirst<SimpleCameraController>(); cam && p) {
        cam->target = p->targetCamera;
        // The lead is placed before the cut: the camera frames what lies ahead from his first frame.
        if (engine::Object* aim = p->targetCamera.get())
            if (auto* lead = aim->getComponent<CameraLead>()) lead->snap();
        cam->cut();
    }
}

void LevelManager::TrySkinInGame() {
    glm::vec3 at = transform().position();
    if (engine::Object* centre = player.get()) at = centre->transform().position();
    // The centre sits above the feet; the new hero stands where the old one stood.
    if (Player* old = playerScrip.get(); old && player.get() == old->targetCenter.get())
        at = old->transform().position();
    CreateHero(at);
}

void LevelManager::Win() {
    services::LoadSceneManager::isWin = true;
    data::Gamedata* gd = data::Gamedata::I();
    const int frontier = gd ? gd->Data().currentLevel : 1;
    const int level = Level();
    if (auto* tracking = services::TrackingManager::Instance())
        tracking->LevelTracking(services::LevelType::Passed, level);
    if (gd && level >= frontier) {
        // The won level is the frontier (at most level 60), so the next one is its successor.
        const auto* dm = engine().findFirst<services::DataManager>();
        const int index = frontier - 1;
        const bool rescue =
            dm && index >= 0 && index < static_cast<int>(dm->levelData.levelinform.size()) &&
            dm->levelData.levelinform[static_cast<std::size_t>(index)].levelType == data::LevelTypeP::rescue;
        // The way home ends a skin trial: the win's one save holds that and the unlock together.
        if (!rescue) gd->Data().trySkin = -1;
        gd->SetCurrentLevel(frontier + 1);
        if (rescue) {
            engine().scenes().load("GetNewSkin");
            return;
        }
    }
    auto goHome = [] {
        if (auto* loader = services::LoadSceneManager::Instance()) loader->LoadHomeNoFade();
    };
    if (auto* sdk = engine().findFirst<services::SDK>())
        sdk->ShowInter([goHome](bool) { goHome(); }, services::RewardID::WinLevel);
    else
        goHome();
}

}  // namespace gameplay
