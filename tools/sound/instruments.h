// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "tools/sound/envelope.h"
#include "tools/sound/oscillator.h"
#include "tools/sound/rng.h"
#include "tools/sound/stereo_buffer.h"

namespace soundgen {

enum class Instrument {
    Kick,
    Snare,
    Clap,
    HatClosed,
    HatOpen,
    Shaker,
    Rim,
    Tom,
    Crash,  // drums (pitch mostly ignored)
    Bass,
    Lead,
    Pluck,
    Pad,
    Bell,
    Mallet,
    Strings,  // pitched
};

/// The sound of one part of a track. Only the fields an instrument reads matter to it.
struct Patch {
    Instrument kind = Instrument::Lead;
    Wave wave = Wave::Saw;
    Envelope amp{0.005, 0.3, 0.7, 0.15};
    double cutoff = 2500.0;     ///< low-pass base, Hz
    double envAmount = 1500.0;  ///< added to the cutoff at the note start, decaying, Hz
    double filterDecay = 0.15;  ///< seconds
    double resonance = 0.9;     ///< filter Q
    double detune = 0.0;        ///< cents between unison oscillators
    double vibrato = 0.0;       ///< depth in semitones, fades in after the attack
    double drive = 0.0;         ///< 0..1 saturation
    double fmRatio = 1.0;       ///< modulator / carrier frequency (bells, mallets)
    double fmIndex = 0.0;       ///< modulation depth at the note start
    double decay = 0.3;         ///< drums and struck sounds: main decay time constant, seconds
    double brightness = 0.6;    ///< plucks: 0 dull … 1 bright
};

/// Renders single notes of the instruments into a buffer. Stateless: each note is its own voice.
class Instruments {
  public:
    /// Adds one note that starts at frame `start`, is held for `gate` seconds, at `freq` Hz and
    /// `velocity` 0..1, panned -1..1.
    static void render(const Patch& p, StereoBuffer& out, std::int64_t start, double gate, double freq,
                       float velocity, float pan, Rng& rng, double rate);
    /// Seconds a note of `gate` sounds, tail included.
    static double length(const Patch& p, double gate);
};

}  // namespace soundgen
