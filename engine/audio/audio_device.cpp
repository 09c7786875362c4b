// SPDX-License-Identifier: MIT
#include "engine/audio/audio_device.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"

#ifdef SQ_HAVE_SDL_AUDIO
#include <SDL.h>
#endif

namespace engine {

// Connects the mixer to whatever consumes its sound. With an open SDL device, SDL's audio thread
// pulls blocks through callback(), and step() just frees finished voices in the Input phase. In
// Virtual mode, step() also renders and discards as much audio as the frame lasted at EndFrame; in
// Manual mode, sound is rendered when mix() asks for it. Two threads must not be in render() at
// once, which is why mix() writes silence while a device is open.
AudioDevice::AudioDevice(AudioDeviceSettings settings)
    : settings_(settings), mode_(settings.mode), mixer_(settings.sampleRate) {
    if (mode_ == AudioDeviceSettings::Mode::Device && !openDevice())
        mode_ = AudioDeviceSettings::Mode::Virtual;
}

AudioDevice::~AudioDevice() {
#ifdef SQ_HAVE_SDL_AUDIO
    // Closing waits for a running callback, so the mixer is never used after this.
    if (deviceId_ != 0) SDL_CloseAudioDevice(deviceId_);
    if (sdlInited_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
#endif
}

bool AudioDevice::openDevice() {
#ifdef SQ_HAVE_SDL_AUDIO
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warning(std::string("audio: no audio driver (") + SDL_GetError() + "), running silent");
        return false;
    }
    sdlInited_ = true;
    SDL_AudioSpec want{}, have{};
    want.freq = settings_.sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = Mixer::kChannels;
    want.samples = static_cast<Uint16>(std::clamp(settings_.bufferFrames, 64, 8192));
    want.callback = &AudioDevice::callback;
    want.userdata = this;
    // Format and channels stay ours (SDL converts); rate and block size follow the device.
    deviceId_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                    SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (deviceId_ == 0) {
        Log::warning(std::string("audio: no audio device (") + SDL_GetError() + "), running silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        sdlInited_ = false;
        return false;
    }
    // Voice speed is worked out from this rate, so it must be set before the first block. SDL
    // opens a device paused, so no callback runs until the unpause below.
    mixer_.setOutputRate(have.freq);
    const char* d = SDL_GetCurrentAudioDriver();
    driver_ = d ? d : "unknown";
    Log::info("audio: " + driver_ + " at " + std::to_string(have.freq) + " Hz, " +
              std::to_string(have.samples) + "-frame blocks");
    SDL_PauseAudioDevice(deviceId_, 0);
    return true;
#else
    Log::warning("audio: built without SDL audio, running silent");
    return false;
#endif
}

void AudioDevice::callback(void* self, unsigned char* stream, int len) {
    auto* d = static_cast<AudioDevice*>(self);
    // len counts bytes and a stereo float frame takes 8, so 4096 bytes are 512 frames.
    const int frames = len / static_cast<int>(sizeof(float) * Mixer::kChannels);
    d->mixer_.render(reinterpret_cast<float*>(stream), frames);
}

void AudioDevice::mix(float* out, int frames) {
    if (out == nullptr || frames <= 0) return;
    if (deviceId_ != 0) {
        std::fill(out, out + static_cast<std::size_t>(frames) * Mixer::kChannels, 0.0f);
        return;
    }
    mixer_.render(out, frames);
    mixer_.collect();
}

void AudioDevice::step(Phase phase, Engine& engine) {
    if (phase == Phase::Input) {
        mixer_.collect();
        return;
    }
    if (phase != Phase::EndFrame || mode_ != AudioDeviceSettings::Mode::Virtual) return;
    // The fraction of a frame is carried to the next step: 0.0167 s at 44100 Hz owes 736.47
    // frames, renders 736 and keeps 0.47, so voices do not drift from game time.
    owedFrames_ += engine.time().unscaledDeltaTime() * static_cast<double>(mixer_.outputRate());
    const int blockFrames = static_cast<int>(scratch_.size() / Mixer::kChannels);
    while (owedFrames_ >= 1.0) {
        // scratch_ holds 1024 stereo frames, so a long step goes in several blocks: 2500 owed
        // frames are rendered as 1024, 1024 and 452.
        const int n = static_cast<int>(std::min<double>(std::floor(owedFrames_), blockFrames));
        mixer_.render(scratch_.data(), n);
        owedFrames_ -= n;
    }
    mixer_.collect();
}

}  // namespace engine
