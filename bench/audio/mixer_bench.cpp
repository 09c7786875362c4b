// SPDX-License-Identifier: MIT
// The cost of the audio callback: one 10 ms block (441 frames at 44.1 kHz) with 16 voices.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/audio/mixer.h"

using namespace engine;

namespace {

ClipPtr clip(AudioClip::Format format, int channels, double seconds, int rate) {
    const auto n = static_cast<std::size_t>(seconds * rate) * static_cast<std::size_t>(channels);
    if (format == AudioClip::Format::Float32) {
        std::vector<float> s(n);
        for (std::size_t i = 0; i < n; ++i)
            s[i] = 0.3f * static_cast<float>(std::sin(0.01 * static_cast<double>(i)));
        return AudioClip::fromFloat("f", std::move(s), channels, rate);
    }
    std::vector<std::int16_t> s(n);
    for (std::size_t i = 0; i < n; ++i)
        s[i] = static_cast<std::int16_t>(9000 * std::sin(0.01 * static_cast<double>(i)));
    return AudioClip::fromInt16("i", std::move(s), channels, rate);
}

// range(0): 0 = every voice at pitch 1 and the output rate (no resampling needed),
//           1 = pitches and rates that need resampling on every voice.
void BM_MixBlock16Voices(benchmark::State& state) {
    const bool resample = state.range(0) != 0;
    Mixer mixer(44100);
    const int music = mixer.createGroup(), sfx = mixer.createGroup();
    mixer.setGroupVolume(music, 0.3f);
    if (resample) mixer.setGroupPitch(sfx, 1.13f);
    // One stereo 16-bit music track and 15 effects (mono, float and 16-bit), all looping.
    mixer.play(clip(AudioClip::Format::Int16, 2, 20.0, resample ? 48000 : 44100), music, 1.0f, true);
    for (int i = 0; i < 15; ++i)
        mixer.play(clip(i % 2 ? AudioClip::Format::Int16 : AudioClip::Format::Float32, 1, 1.0, 44100), sfx,
                   0.5f, true);
    std::vector<float> out(441 * 2);
    for (auto _ : state) {
        mixer.render(out.data(), 441);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.counters["voices"] = 16;
    state.SetLabel(resample ? "resampling" : "native rate");
}
BENCHMARK(BM_MixBlock16Voices)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The main thread's side per frame: collect finished voices and start a few one-shots.
void BM_MainThreadFrame(benchmark::State& state) {
    Mixer mixer(44100);
    const int sfx = mixer.createGroup();
    auto c = clip(AudioClip::Format::Float32, 1, 0.01, 44100);
    std::vector<float> out(441 * 2);
    for (auto _ : state) {
        for (int i = 0; i < 4; ++i) mixer.play(c, sfx, 1.0f, false);
        mixer.render(out.data(), 441);
        mixer.collect();
    }
}
BENCHMARK(BM_MainThreadFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
