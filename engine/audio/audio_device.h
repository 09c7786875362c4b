// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>

#include "engine/audio/clip_library.h"
#include "engine/audio/mixer.h"
#include "engine/core/engine_system.h"

namespace engine {

/// How the device mixes. Defaults are what a desktop build wants.
struct AudioDeviceSettings {
    enum class Mode {
        /// Opens the SDL audio device (SDL_AUDIODRIVER picks the driver: dummy or disk work
        /// headless). When no device can be opened the game runs on silently as in Virtual.
        Device,
        /// No output: each frame the mixer is advanced by the frame's unscaled time and the
        /// result dropped, so voices progress and end as they would be heard. Deterministic,
        /// for headless runs.
        Virtual,
        /// Nothing is mixed unless mix() is called (offline rendering in tests).
        Manual,
    };
    Mode mode = Mode::Device;
    int sampleRate = 44100;  ///< asked of the device, Hz (it may give another)
    int bufferFrames = 512;  ///< device block, frames (about 11.6 ms at 44.1 kHz)
};

/// The audio output: owns the mixer and the clip library, opens the device, and drives the
/// mixer's main-thread side every frame (Input phase: free finished voices; EndFrame: advance
/// the mixer in Virtual mode).
class AudioDevice : public EngineSystem {
  public:
    explicit AudioDevice(AudioDeviceSettings settings = {});
    ~AudioDevice() override;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    Mixer& mixer() { return mixer_; }
    const Mixer& mixer() const { return mixer_; }
    ClipLibrary& clips() { return clips_; }
    const ClipLibrary& clips() const { return clips_; }

    /// True while a real device (of any driver) plays our mix.
    bool outputting() const { return deviceId_ != 0; }
    /// The mode in effect (Device falls back to Virtual when no device could be opened).
    AudioDeviceSettings::Mode mode() const { return mode_; }
    /// SDL's driver name while outputting ("pulseaudio", "dummy", "disk" …), else "none".
    const std::string& driver() const { return driver_; }

    /// Global pause: silences all output and holds every voice where it is.
    void setPaused(bool paused) { mixer_.setPaused(paused); }
    bool paused() const { return mixer_.paused(); }

    /// Renders `frames` stereo frames of the mix into `out` (Manual and Virtual modes; with an
    /// open device the callback owns the mixer and this writes silence). Then frees finished
    /// voices.
    void mix(float* out, int frames);

    void step(Phase phase, Engine& engine) override;

  private:
    bool openDevice();
    static void callback(void* self, unsigned char* stream, int len);

    AudioDeviceSettings settings_;
    AudioDeviceSettings::Mode mode_;
    Mixer mixer_;
    ClipLibrary clips_;
    unsigned deviceId_ = 0;
    bool sdlInited_ = false;
    std::string driver_ = "none";
    double owedFrames_ = 0.0;
    std::array<float, 2 * 1024> scratch_{};
};

}  // namespace engine
