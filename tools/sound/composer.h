// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/sound/music_theory.h"
#include "tools/sound/rng.h"
#include "tools/sound/song.h"

namespace soundgen {

/// A melodic idea: a rhythm with, for each note, whether it lands on a chord tone or steps
/// through the scale, and which way it moves. Realised again over other chords it keeps its
/// shape, which is what makes a tune recognisable.
struct Motif {
    struct Step {
        double beat;  ///< from the phrase start
        double length;
        bool chordTone;
        int dir;  ///< -1, 0 or +1
        float accent;
    };
    std::vector<Step> steps;
    double beats = 8;
};

/// Writes the notes of a song's parts from a chord timeline, with the habits of a player:
/// velocities vary a little, strong beats are accented, melodies move mostly by step, bass
/// lines lead into the next chord.
///
/// Patterns are strings of sixteenth steps (16 a bar, repeated to fill the bars asked for):
///   drums:  'X' accent, 'x' hit, 'o' ghost, '.' rest
///   bass:   'R' root, '5' fifth, 'O' octave, '3' third, '7' seventh, 'A' approach to the next
///           bar's root, '-' holds the previous note, '.' rest
///   stabs:  'X' / 'x' chord hit, '-' hold, '.' rest
class Composer {
  public:
    Composer(Song& song, int keyRoot, Scale scale, std::uint64_t seed);

    /// Chords from `bar` on: one per bar, or `perBar` per bar.
    void chords(int bar, const std::vector<Chord>& list, int perBar = 1);
    Chord chordAt(double beat) const;

    void drums(int part, int bar, int bars, const std::string& pattern, float gain = 1.0f, int midi = 60);
    void bass(int part, int bar, int bars, const std::string& pattern, int octaveMidi, float gain = 1.0f);
    /// Sustained chords voiced near `centerMidi`, moving to the closest inversion each change.
    void pad(int part, int bar, int bars, int centerMidi, float gain = 1.0f);
    void stabs(int part, int bar, int bars, const std::string& pattern, int centerMidi, float gain = 1.0f);
    /// Broken chords in steps of `stepBeats`: shape "up", "down", "updown" or "pendulum".
    void arp(int part, int bar, int bars, double stepBeats, const std::string& shape, int lowMidi,
             int spanNotes, double gate, float gain = 1.0f);

    Motif makeMotif(double density, double beats = 8.0);
    /// Plays the motif from `bar` over the chords there; with `cadence` the last note resolves
    /// to the chord's root and is held. Returns the last pitch (for the next phrase).
    int melody(int part, int bar, const Motif& m, int startMidi, int lo, int hi, bool cadence,
               float gain = 1.0f);
    /// A full section: phrases of the motif (and a second one) over `bars` bars, ending on a cadence.
    int tune(int part, int bar, int bars, const Motif& a, const Motif& b, int startMidi, int lo, int hi,
             float gain = 1.0f);

    Rng& rng() { return rng_; }
    int keyRoot() const { return key_; }

  private:
    float human(float v);
    Song& song_;
    int key_;
    Scale scale_;
    Rng rng_;
    std::vector<int> lastVoicing_;
};

}  // namespace soundgen
