// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace audiotest {

/// Measurements that stand in for listening: level, brightness, pitch direction, seams.
class SignalAnalysis {
  public:
    /// Channel `ch` of a clip as floats (stereo clips: -1 gives the mid, (L + R) / 2).
    static std::vector<float> channel(const engine::AudioClip& c, int ch = -1);
    static float peak(const std::vector<float>& x, std::size_t from = 0, std::size_t to = SIZE_MAX);
    static double rms(const std::vector<float>& x, std::size_t from = 0, std::size_t to = SIZE_MAX);
    /// Energy-weighted mean frequency in Hz over 2048-sample frames with a Hann window.
    static double centroid(const std::vector<float>& x, double rate, std::size_t from = 0,
                           std::size_t to = SIZE_MAX);
    /// The strongest frequency (Hz) of the `n` (a power of two) samples starting at `from`.
    static double dominant(const std::vector<float>& x, double rate, std::size_t from, std::size_t n = 4096);
    /// The largest |x[i+1] - x[i]| that only a fraction `q` of the steps exceed.
    static float stepQuantile(const std::vector<float>& x, double q);
};

}  // namespace audiotest
