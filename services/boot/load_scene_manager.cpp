// SPDX-License-Identifier: MIT
#include "services/boot/load_scene_manager.h"

#include "data/progress/gamedata.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "services/sdk/sdk.h"
#include "toolkit/content/toast_mgr.h"

namespace services {

namespace {

// The fade's callback is kept by the toast service, which outlives any scene: it looks the
// engine up when it fires instead of holding on to this component.
void fadeThen(std::function<void()> load) {
    toolkit::ToastMgr* toast = toolkit::ToastMgr::Instance();
    if (!toast) return;
    toast->ShowFade([load = std::move(load)](bool covered) {
        if (covered) load();
    });
}

engine::SceneManager* scenes() {
    engine::Engine* e = engine::Engine::current();
    return e ? &e->scenes() : nullptr;
}

}  // namespace

void LoadSceneManager::LoadScene(const std::string& level) {
    fadeThen([level] {
        if (auto* s = scenes(); s && !s->load(level)) engine::Log::error("no scene named " + level);
    });
}

void LoadSceneManager::LoadLevel() {
    fadeThen([] {
        data::Gamedata* gd = data::Gamedata::I();
        std::string name = LevelSceneName(gd ? gd->CurrentLevel() : 1);
        if (auto* s = scenes(); s && !s->load(name)) engine::Log::error("no scene named " + name);
    });
}

void LoadSceneManager::EndTrialAndSave() {
    // With no trial to end the record is unchanged: saving it again would only make the backup a
    // copy of the main file.
    if (data::Gamedata* gd = data::Gamedata::I(); gd && gd->TrySkin() != -1) gd->SetTrySkin(-1);
}

void LoadSceneManager::LoadHome() {
    EndTrialAndSave();
    fadeThen([] {
        if (SDK* sdk = SDK::Instance()) sdk->ShowBanner();
        if (auto* s = scenes()) s->load(kHomeIndex);
    });
}

void LoadSceneManager::LoadHomeNoFade() {
    EndTrialAndSave();
    if (SDK* sdk = SDK::Instance()) sdk->ShowBanner();
    if (auto* s = scenes()) s->load(kHomeIndex);
}

}  // namespace services
