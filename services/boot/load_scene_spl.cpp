// SPDX-License-Identifier: MIT
#include "services/boot/load_scene_spl.h"

#include "data/progress/gamedata.h"
#include "engine/core/object.h"
#include "engine/ui/slider.h"
#include "services/boot/load_scene_manager.h"
#include "services/sdk/sdk.h"
#include "toolkit/audio/audio_manager.h"

namespace services {

void LoadSceneSpl::onStart() {
    if (toolkit::AudioManager* audio = toolkit::AudioManager::Instance()) audio->PlayMusic("BG0");
    // Until this call fires, isSlider is false and onUpdate returns at once, so the bar's seconds
    // do not start to run down behind the logo.
    invoke(kLogoSeconds, [this] { LoadSceneMenu(); });
}

void LoadSceneSpl::LoadSceneMenu() {
    if (SDK* sdk = SDK::Instance()) sdk->ShowBanner();
    if (engine::Object* logo = UILogo.get()) logo->setActive(false);
    isSlider = true;
}

void LoadSceneSpl::onUpdate(float dt) {
    if (!isSlider) return;
    if (time > 0.0f) {
        time -= dt;
        // With 2 s left the value is (5 - 2) / 5 * 100 = 60. The update that takes time to zero or
        // below still ends here; the scene change comes with the next one.
        if (engine::Slider* s = slider.get()) s->setValue((kBarSeconds - time) / kBarSeconds * 100.0f);
        return;
    }
    // Cleared before the load is requested, so updates that run during the fade do not request it
    // again.
    isSlider = false;
    data::Gamedata* gd = data::Gamedata::I();
    LoadSceneManager* loader = LoadSceneManager::Instance();
    if (!loader) return;
    // Without a progress record the start is treated like a first one and goes to LoadLevel.
    if (gd && !gd->FirstOpen()) {
        loader->LoadHome();
        return;
    }
    if (gd) gd->SetFirstOpen(false);
    loader->LoadLevel();
}

}  // namespace services
