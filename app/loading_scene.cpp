// SPDX-License-Identifier: MIT
#include "app/scene_builders.h"
#include "data/progress/gamedata.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "services/haptics/vibration_manager.h"
#include "toolkit/audio/audio_manager.h"

namespace app {

void buildLoadingScene(engine::Scene& scene) {
    scene.createObject("LoadingRoot");
    // The long-lived services of the run; they survive every scene load. The audio manager's
    // first frame registers and loads the progress record before it applies the sound settings.
    engine::Object& services = scene.createObject("Gamedata");
    services.addComponent<data::Gamedata>();
    services.addComponent<engine::AudioSource>();  // the effects player
    auto& audio = services.addComponent<toolkit::AudioManager>();
    if (auto* device = scene.engine().service<engine::AudioDevice>())
        toolkit::AudioManager::FillCatalogue(device->clips(), audio.sounds, audio.tracks);
    services.addComponent<services::VibrationManager>();
    services.setPersistent();
}

}  // namespace app
