// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "adapters/haptics/recording_haptics.h"
#include "adapters/storage/data_folder.h"
#include "adapters/storage/device_id.h"
#include "adapters/storage/preference_store.h"
#include "data/progress/gamedata.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/ui_event_system.h"
#include "services/haptics/vibration_manager.h"
#include "tests/support/temp_folder.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/events/event_dispatcher.h"
#include "toolkit/save/save_game_manager.h"

namespace testsupport {

/// A second of a sine tone: long enough that a voice started in a test still plays at its end.
inline engine::ClipPtr tone(const std::string& name, float hz = 440.0f, double seconds = 1.0) {
    const int rate = 44100;
    std::vector<float> s(static_cast<std::size_t>(rate * seconds));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = 0.5f * std::sin(6.2831853f * hz * static_cast<float>(i) / rate);
    return engine::AudioClip::fromFloat(name, std::move(s), 1, rate);
}

/// The game's first scene in miniature: the persistent services object with the progress
/// record, the audio manager (a small catalogue of tones) and the vibration manager, on an
/// engine with tweens, UI events, an offline (Manual) audio device and recording haptics. The
/// first frame has run, so the record is loaded and the settings applied.
struct GameFixture : testing::Test {
    TempFolder tmp;
    engine::Engine e;
    engine::AudioDevice* device = nullptr;
    adapters::RecordingHaptics* haptics = nullptr;
    engine::UiEventSystem* ui = nullptr;
    toolkit::AudioManager* audio = nullptr;
    data::Gamedata* gd = nullptr;

    /// Set before SetUp's first frame, as if stored by an earlier run.
    virtual void beforeFirstFrame() {}

    void SetUp() override {
        engine::Log::setConsole(false);
        engine::Log::clearLines();
        adapters::DataFolder::setPath(tmp.path());
        adapters::DeviceId::setOverride("device-A");
        adapters::PreferenceStore::instance().load();
        toolkit::AudioManager::mixBuffer.clear();
        e.time().setDeterministic(true);
        e.addSystem<engine::Input>();
        ui = &e.addSystem<engine::UiEventSystem>();
        e.addSystem<engine::TweenManager>();
        engine::AudioDeviceSettings settings;
        settings.mode = engine::AudioDeviceSettings::Mode::Manual;
        device = &e.addSystem<engine::AudioDevice>(settings);
        haptics = &e.addSystem<adapters::RecordingHaptics>();
        e.scenes().setBuildList(
            {{"Loading", [this](engine::Scene& s) { buildServices(s); }}, {"Level", nullptr}});
        beforeFirstFrame();
        e.scenes().loadNow(0);
        e.frame();
        gd = data::Gamedata::I();
        audio = toolkit::AudioManager::Instance();
    }
    void TearDown() override {
        toolkit::EventDispatcher::ClearAllListener();
        toolkit::SaveGameManager::I().DeleteAll();
        adapters::PreferenceStore::instance().deleteAll();
        adapters::DeviceId::setOverride(std::nullopt);
    }

    void buildServices(engine::Scene& s) {
        engine::Object& o = s.createObject("Gamedata");
        o.addComponent<data::Gamedata>();
        o.addComponent<engine::AudioSource>();
        auto& a = o.addComponent<toolkit::AudioManager>();
        for (const char* name : {"button", "collectCoin", "coinInstance", "jump"})
            a.sounds.push_back({name, {tone(name)}});
        a.sounds.push_back({"silent", {}});
        for (int i = 0; i < 4; ++i) {
            std::string name = "BG" + std::to_string(i);
            a.tracks.push_back({name, tone(name, 220.0f + 20.0f * static_cast<float>(i), 2.0)});
        }
        a.tracks.push_back({"Theme", tone("Theme", 330.0f, 2.0)});
        o.addComponent<services::VibrationManager>();
        o.setPersistent();
    }

    int voices() const { return device->mixer().voicesInUse(); }
    /// The loudest sample of the next `seconds` of the mix.
    float loudness(double seconds = 0.05) {
        std::vector<float> buf(2 * 1024);
        float peak = 0.0f;
        for (int left = static_cast<int>(seconds * device->mixer().outputRate()); left > 0; left -= 1024) {
            device->mix(buf.data(), 1024);
            for (float v : buf) peak = std::max(peak, std::abs(v));
        }
        return peak;
    }
    engine::AudioSource& music() { return *audio->music.get(); }
};

}  // namespace testsupport
