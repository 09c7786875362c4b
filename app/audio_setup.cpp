// SPDX-License-Identifier: MIT
#include "app/audio_setup.h"

#include <ostream>

#include "app/runner.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_library.h"
#include "toolkit/audio/audio_manager.h"

namespace app {

// Sets up sound output and offers a command that reports its state. addAudio() derives the device
// mode from the options, adds the device and indexes the default clip folder; print-audio later
// finds that device through the engine and adds the music state when an audio manager exists.
// expect-audio parses the same line, so it has to stay valid JSON.
engine::AudioDevice& addAudio(engine::Engine& engine, const Options& options) {
    engine::AudioDeviceSettings settings;
    const bool scripted = options.headless || options.offscreen || !options.script.empty();
    settings.mode =
        scripted ? engine::AudioDeviceSettings::Mode::Virtual : engine::AudioDeviceSettings::Mode::Device;
    auto& device = engine.addSystem<engine::AudioDevice>(settings);
    device.clips().indexFolder(engine::ClipLibrary::defaultFolder());
    return device;
}

void addAudioCommands(Runner& runner) {
    runner.add("print-audio", [&runner](const Runner::Args&, std::ostream& out) -> std::string {
        auto* device = runner.engine().system<engine::AudioDevice>();
        if (device == nullptr) return "no audio device";
        const char* mode = device->mode() == engine::AudioDeviceSettings::Mode::Device    ? "device"
                           : device->mode() == engine::AudioDeviceSettings::Mode::Virtual ? "virtual"
                                                                                          : "manual";
        // The JSON is put together by hand: texts go through Runner::quote, while numbers and
        // booleans are written bare.
        out << "{\"mode\":" << Runner::quote(mode) << ",\"driver\":" << Runner::quote(device->driver())
            << ",\"paused\":" << (device->paused() ? "true" : "false")
            << ",\"voices\":" << device->mixer().voicesInUse() << ",\"clips\":" << device->clips().size();
        // The music as the audio manager runs it: the track asked for last and where it plays.
        if (auto* audio = toolkit::AudioManager::Instance()) {
            // The manager can exist without a music source. With no track asked for either, the
            // part reads "track":"","playing":false,"time":0.
            engine::AudioSource* m = audio->music.get();
            out << ",\"music\":{\"track\":" << Runner::quote(audio->currentTrack.value_or(""))
                << ",\"playing\":" << (m && m->isPlaying() ? "true" : "false")
                << ",\"time\":" << (m ? m->time() : 0.0) << "}";
        }
        out << "}\n";
        return "";
    });
}

}  // namespace app
