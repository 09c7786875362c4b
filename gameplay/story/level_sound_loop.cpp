// SPDX-License-Identifier: MIT
#include "gameplay/story/level_sound_loop.h"

#include "data/progress/gamedata.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace gameplay {

// Puts a looping audio source on its own object, then plays or stops it by the sound switch in
// Gamedata. onStart relies on the source that onCreate stored.
void LevelSoundLoop::onCreate() {
    auto& source = object().addComponent<engine::AudioSource>();
    source.setLoop(true);
    if (auto* device = engine().system<engine::AudioDevice>()) source.setClip(device->clips().clip(clip));
    // A missing audio device also ends up here.
    if (!source.clip())
        engine::Log::warning("LevelSoundLoop \"" + object().name() + "\": no sound \"" + clip + "\"");
    audio = &source;
}

void LevelSoundLoop::onStart() {
    engine::AudioSource* source = audio.get();
    if (!source) return;
    const data::Gamedata* gd = data::Gamedata::I();
    // Without Gamedata the loop stays silent.
    if (gd && gd->Sound())
        source->play();
    else
        source->stop();
}

}  // namespace gameplay
