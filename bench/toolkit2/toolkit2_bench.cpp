// SPDX-License-Identifier: MIT
// Frames of the game's audio and UI feedback in steady state: their cost and their heap
// allocations per frame (which should be none).
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "adapters/storage/data_folder.h"
#include "data/progress/gamedata.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/support/allocation_counter.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/content/text_data.h"
#include "toolkit/events/event_dispatcher.h"
#include "toolkit/ui_anim/button_scaler.h"

using namespace engine;

namespace {

// Measures whole engine frames in two settings, one with sound effects over music and one with
// animated buttons and a text refreshed by an event. Both build a Game, which sets up the engine,
// its systems and one scene filled from code, and run warm-up frames before the allocation count
// is read. The timed loop follows, and reportAllocations turns the difference into a figure per
// frame. That order matters, because allocations made during setup or warm-up would otherwise be
// charged to the steady state. The clips are sine tones made in memory, so no sound files are
// needed.
ClipPtr tone(const char* name, double seconds) {
    std::vector<float> s(static_cast<std::size_t>(44100 * seconds));
    // The phase grows by 0.05 radians a sample, so at 44100 samples a second the tone is about 351
    // Hz, with a peak of 0.3. A clip of 0.1 seconds has 4410 samples.
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = 0.3f * std::sin(0.05f * static_cast<float>(i));
    return AudioClip::fromFloat(name, std::move(s), 1, 44100);
}

struct Game {
    Engine engine;
    toolkit::AudioManager* audio = nullptr;

    Game() {
        Log::setConsole(false);
        // Set before the scene creates Gamedata, so the storage path already points into the
        // temporary directory by then.
        adapters::DataFolder::setPath(
            (std::filesystem::temp_directory_path() / "sq-bench-toolkit2").string());
        engine.time().setDeterministic(true);
        engine.addSystem<TweenManager>();
        AudioDeviceSettings settings;
        settings.mode = AudioDeviceSettings::Mode::Virtual;  // the mixer advances with the frames
        engine.addSystem<AudioDevice>(settings);
        // The builder captures this and fills in audio, which stays null until the scene is loaded
        // below.
        engine.scenes().setBuildList({{"Bench", [this](Scene& s) {
                                           Object& o = s.createObject("Gamedata");
                                           o.addComponent<data::Gamedata>();
                                           o.addComponent<AudioSource>();
                                           audio = &o.addComponent<toolkit::AudioManager>();
                                           for (const char* n : {"collectCoin", "bulletExp", "jump"})
                                               audio->sounds.push_back({n, {tone(n, 0.1)}});
                                           for (const char* n : {"BG0", "BG1", "BG2", "BG3"})
                                               audio->tracks.push_back({n, tone(n, 3.0)});
                                       }}});
        engine.scenes().loadNow(0);
        engine.frame();
    }
};

void reportAllocations(benchmark::State& state, std::uint64_t before) {
    // The counter is read before anything else here, so the reporting itself adds nothing to the
    // difference.
    const double allocs = static_cast<double>(testsupport::allocationCount() - before);
    // kAvgIterations divides by the number of timed frames: 500 allocations over 1000 frames show
    // as 0.5.
    state.counters["allocs_per_frame"] = benchmark::Counter(allocs, benchmark::Counter::kAvgIterations);
}

// A fight: a burst of the same effects every frame (the guard lets each name through once per
// 50 ms window) while the music plays.
void BM_AudioFrameWithEffectBursts(benchmark::State& state) {
    Game g;
    g.audio->PlayMusic("BG0");
    for (int i = 0; i < 120; ++i) {  // warm up: the fade-in, voices and the window all settle
        for (int k = 0; k < 8; ++k) g.audio->Shot(k % 2 ? "collectCoin" : "bulletExp");
        g.engine.frame();
    }
    const auto before = testsupport::allocationCount();
    for (auto _ : state) {
        // Odd k asks for collectCoin and even k for bulletExp, four times each; with the jump
        // below that makes nine requests a frame.
        for (int k = 0; k < 8; ++k) g.audio->Shot(k % 2 ? "collectCoin" : "bulletExp");
        g.audio->Shot("jump");
        g.engine.frame();
    }
    reportAllocations(state, before);
}
BENCHMARK(BM_AudioFrameWithEffectBursts)->Unit(benchmark::kMicrosecond);

// A home screen: 20 pulsing reward buttons and a coin counter refreshed by an event every frame.
void BM_UiFeedbackFrame(benchmark::State& state) {
    Game g;
    Scene& s = g.engine.scenes().active();
    Object& canvas = s.createObject("Canvas");
    canvas.addComponent<Canvas>();
    canvas.addComponent<RectTransform>().stretch();
    for (int i = 0; i < 20; ++i) {
        Object& b = s.createObject("rewardButton", &canvas);
        // The x value goes from 100 for the first button to 1620 for the twentieth, in steps of
        // 80.
        b.addComponent<RectTransform>().place({0, 0}, {100.0f + 80.0f * static_cast<float>(i), 300},
                                              {70, 70});
        b.addComponent<Button>();
        b.addComponent<toolkit::ButtonScaler>().useAnimLoop = true;
    }
    Object& counter = s.createObject("coinText", &canvas);
    counter.addComponent<RectTransform>();
    counter.addComponent<Text>();
    counter.addComponent<toolkit::TextData>();
    // These frames run before the count is taken, so first-time work of the new components stays
    // out of the result.
    for (int i = 0; i < 60; ++i) g.engine.frame();
    const auto before = testsupport::allocationCount();
    for (auto _ : state) {
        // Posted ahead of the frame, so the listeners' work and the frame that follows it fall
        // into the same timed iteration.
        toolkit::EventDispatcher::PostEvent(toolkit::EventID::UpdateData, nullptr);
        g.engine.frame();
    }
    reportAllocations(state, before);
}
BENCHMARK(BM_UiFeedbackFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
