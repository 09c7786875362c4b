// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include "tools/sound/envelope.h"
#include "tools/sound/oscillator.h"
#include "tools/sound/rng.h"
#include "tools/sound/svf.h"

namespace soundgen {

/// A mono sound effect under construction: layers are added at a time offset, then the whole
/// is shaped (filters, drive, echo, room) and finished (trimmed, faded, levelled).
/// Times are seconds, frequencies Hz. Sweeps glide exponentially from the first frequency to
/// the second over the layer.
class Fx {
  public:
    explicit Fx(double seconds, std::uint64_t seed = 7, double rate = 44100.0);

    void tone(double at, double dur, double f0, double f1, Wave w, Envelope env, float gain,
              double vibHz = 0.0, double vibSemis = 0.0);
    /// Two-operator FM: the modulator at `ratio` × the carrier, its depth `index` falling with
    /// time constant `indexDecay` (a bright strike that mellows).
    void fm(double at, double dur, double f0, double f1, double ratio, double index, double indexDecay,
            Envelope env, float gain);
    /// Filtered noise with a cutoff that glides from c0 to c1.
    void noise(double at, double dur, Envelope env, float gain, Svf::Mode mode, double c0, double c1,
               double q);
    /// A falling sine thump with a click: the body of impacts.
    void thump(double at, double f0, double f1, double decay, float gain);

    void filter(Svf::Mode mode, double cutoff, double q = 0.707);
    /// Replaces the sound by two formant bands gliding from (f1a, f2a) to (f1b, f2b): a throat
    /// shaping a buzz into a vowel ("o" 450/800 Hz, "a" 750/1200 Hz, "e" 500/1800 Hz).
    void vowel(double f1a, double f1b, double f2a, double f2b, double q);
    void drive(double amount);
    void tremolo(double hz, double depth);
    void ringMod(double hz, double mix);
    void crush(int bits, int hold);
    void echo(double seconds, double feedback, double wet);
    void room(double size, double wet);

    /// Fades the ends, cuts trailing silence (under -60 dB), and scales the peak to `peak`. The
    /// buffer has a second of room past the nominal length, so tails ring out instead of being
    /// cut; a sound is at most 2.9 s long (a longer one is faded out).
    std::vector<float> finish(float peak = 0.9f);

    Rng& rng() { return rng_; }
    double rate() const { return rate_; }

  private:
    std::vector<float> s_;
    double rate_;
    Rng rng_;
};

}  // namespace soundgen
