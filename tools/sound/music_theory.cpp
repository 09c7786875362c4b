// SPDX-License-Identifier: MIT
#include "tools/sound/music_theory.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace soundgen {

namespace {
// Turns chords and scales into pitch classes from 0 to 11 and finds MIDI notes that belong to
// them. Everything passes through pc, which also folds negative numbers into range, so -1 becomes
// 11. scaleFor builds on pitchClasses, and its result suits the searches in stepTo and nearest.
int pc(int midi) {
    return ((midi % 12) + 12) % 12;
}
bool has(const std::vector<int>& classes, int midi) {
    return std::find(classes.begin(), classes.end(), pc(midi)) != classes.end();
}
}  // namespace

double MusicTheory::hz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

std::vector<int> MusicTheory::intervals(Quality q) {
    switch (q) {
        case Quality::Major:
            return {0, 4, 7};
        case Quality::Minor:
            return {0, 3, 7};
        case Quality::Diminished:
            return {0, 3, 6};
        case Quality::Sus4:
            return {0, 5, 7};
        case Quality::Dominant7:
            return {0, 4, 7, 10};
        case Quality::Minor7:
            return {0, 3, 7, 10};
        case Quality::Major7:
            return {0, 4, 7, 11};
        case Quality::Power:
            return {0, 7};
    }
    return {0};
}

std::vector<int> MusicTheory::pitchClasses(int keyRoot, const Chord& c) {
    std::vector<int> out;
    for (int i : intervals(c.quality)) out.push_back(pc(keyRoot + c.root + i));
    return out;
}

std::vector<int> MusicTheory::scaleFor(int keyRoot, const Scale& s, const Chord& c) {
    std::vector<int> classes;
    for (int step : s) classes.push_back(pc(keyRoot + step));
    const auto chord = pitchClasses(keyRoot, c);
    auto inChord = [&](int k) { return std::find(chord.begin(), chord.end(), k) != chord.end(); };
    for (int t : chord) {
        if (std::find(classes.begin(), classes.end(), t) != classes.end()) continue;
        // Of the scale tones a semitone away, the one altered is neither a chord tone nor the
        // key's root (F becomes F# under D major in G minor, not G).
        int* pick = nullptr;
        // The first neighbour found is kept as a fallback, used only if no better one follows.
        for (int& k : classes) {
            if (pc(k - t) != 1 && pc(t - k) != 1) continue;
            if (!inChord(k) && k != pc(keyRoot)) {
                pick = &k;
                break;
            }
            if (!pick) pick = &k;
        }
        // Replacing in place keeps seven entries in their scale positions; with no neighbour a
        // semitone away, the chord tone is left out.
        if (pick) *pick = t;
    }
    return classes;
}

int MusicTheory::stepTo(int from, const std::vector<int>& classes, int dir) {
    // A dir of 0 counts as up. The search covers one octave, enough to meet any pitch class, so
    // from comes back only when classes holds none.
    const int d = dir >= 0 ? 1 : -1;
    for (int m = from + d; std::abs(m - from) <= 12; m += d)
        if (has(classes, m)) return m;
    return from;
}

int MusicTheory::nearest(double target, const std::vector<int>& classes) {
    // The target is rounded first, so 60.5 searches from 61; empty classes return that rounded
    // note.
    const int t = static_cast<int>(std::lround(target));
    for (int off = 0; off <= 12; ++off) {
        if (has(classes, t - off)) return t - off;
        if (has(classes, t + off)) return t + off;
    }
    return t;
}

}  // namespace soundgen
