// SPDX-License-Identifier: MIT
#include "tools/sound/song.h"

#include <cmath>

namespace soundgen {

double Song::secondsAt(double beat) const {
    const double whole = std::floor(beat);
    double f = beat - whole;
    // Stretch the first eighth of the beat and squeeze the second, so the "and" arrives late.
    if (swing > 0.0) f = f < 0.5 ? f * (0.5 + swing) / 0.5 : (0.5 + swing) + (f - 0.5) * (0.5 - swing) / 0.5;
    return (whole + f) * 60.0 / bpm();
}

Chord Song::chordAt(double beat) const {
    if (harmony.empty()) return {};
    const double half = beatsPerBar / 2.0;
    auto slot = static_cast<long>(std::floor(beat / half));
    const long n = static_cast<long>(harmony.size());
    slot = ((slot % n) + n) % n;
    return harmony[static_cast<std::size_t>(slot)];
}

}  // namespace soundgen
