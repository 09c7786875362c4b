// SPDX-License-Identifier: MIT
#include "toolkit/audio/audio_iteam.h"

#include "toolkit/audio/audio_manager.h"

namespace toolkit {

// Plays the named effect through AudioManager, and does nothing while invisible or without a
// manager.
void AudioIteam::PlayAudio() {
    if (!isVisible) return;
    if (AudioManager* a = AudioManager::Instance()) a->Shot(audioName);
}

}  // namespace toolkit
