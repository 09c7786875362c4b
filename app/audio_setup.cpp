// SPDX-License-Identifier: MIT
#include "app/audio_setup.h"

#include "platform/audio/clip_library.h"

namespace app {

engine::AudioDevice& addAudio(engine::Engine& engine, const Options& options) {
    engine::AudioDeviceSettings settings;
    const bool scripted = options.headless || options.offscreen || !options.script.empty();
    settings.mode = scripted ? engine::AudioDeviceSettings::Mode::Virtual : engine::AudioDeviceSettings::Mode::Device;
    auto& device = engine.addService<engine::AudioDevice>(settings);
    device.clips().indexFolder(engine::ClipLibrary::defaultFolder());
    return device;
}

}  // namespace app
