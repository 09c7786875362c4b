// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <vector>

namespace soundgen {

/// Seven pitch classes above a key's root, in semitones.
using Scale = std::array<int, 7>;

enum class Quality { Major, Minor, Diminished, Sus4, Dominant7, Minor7, Major7, Power };

/// A chord as a root in semitones above the key's root and a quality.
struct Chord {
    int root = 0;
    Quality quality = Quality::Major;
};

/// Scales, chords and pitches.
class MusicTheory {
  public:
    static constexpr Scale kMajor{0, 2, 4, 5, 7, 9, 11};
    static constexpr Scale kMinor{0, 2, 3, 5, 7, 8, 10};
    static constexpr Scale kDorian{0, 2, 3, 5, 7, 9, 10};
    static constexpr Scale kHarmonicMinor{0, 2, 3, 5, 7, 8, 11};
    static constexpr Scale kPhrygian{0, 1, 3, 5, 7, 8, 10};

    /// Equal temperament, A4 (MIDI 69) = 440 Hz.
    static double hz(double midi);
    /// Semitones of the chord's tones above its root.
    static std::vector<int> intervals(Quality q);
    /// The chord's pitch classes (0..11) in the key whose root is `keyRoot` (a MIDI note).
    static std::vector<int> pitchClasses(int keyRoot, const Chord& c);
    /// The key's scale bent to fit the chord: a chord tone foreign to the scale replaces the
    /// scale tone a semitone from it (the raised seventh under a major V in minor, the lowered
    /// second under a Phrygian bII).
    static std::vector<int> scaleFor(int keyRoot, const Scale& s, const Chord& c);
    /// The nearest MIDI note at or above (dir > 0) / below (dir < 0) `from` whose pitch class is
    /// in `classes`, excluding `from` itself.
    static int stepTo(int from, const std::vector<int>& classes, int dir);
    /// The MIDI note of `classes` nearest to `target` (ties go down).
    static int nearest(double target, const std::vector<int>& classes);
};

}  // namespace soundgen
