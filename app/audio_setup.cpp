// SPDX-License-Identifier: MIT
#include "app/audio_setup.h"

#include <ostream>

#include "app/runner.h"
#include "engine/audio/clip_library.h"

namespace app {

engine::AudioDevice& addAudio(engine::Engine& engine, const Options& options) {
    engine::AudioDeviceSettings settings;
    const bool scripted = options.headless || options.offscreen || !options.script.empty();
    settings.mode = scripted ? engine::AudioDeviceSettings::Mode::Virtual : engine::AudioDeviceSettings::Mode::Device;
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
        out << "{\"mode\":" << Runner::quote(mode) << ",\"driver\":" << Runner::quote(device->driver())
            << ",\"paused\":" << (device->paused() ? "true" : "false")
            << ",\"voices\":" << device->mixer().voicesInUse() << ",\"clips\":" << device->clips().size() << "}\n";
        return "";
    });
}

}  // namespace app
