// SPDX-License-Identifier: MIT
#include "tools/sound/composer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace soundgen {

// Turns chord lists and step patterns into timed notes appended to a song's parts. The constructor
// resets the song's harmony to two slots a bar, so chords() has to run after it and before the
// writers that follow the harmony, which read the timeline as they go. Times are in beats, four to
// a bar. Velocities and motifs draw from one random generator, so adding, removing or reordering
// calls changes whatever is drawn afterwards. Voicings are remembered between calls too, which
// links one chord passage to the next.
Composer::Composer(Song& song, int keyRoot, Scale scale, std::uint64_t seed)
    : song_(song), key_(keyRoot), scale_(scale), rng_(seed) {
    song.keyRoot = keyRoot;
    song.scale = scale;
    // Half-bar chord slots cover every rhythm the tracks use.
    song.harmony.assign(static_cast<std::size_t>(song.bars * 2), Chord{0, Quality::Major});
}

void Composer::chords(int bar, const std::vector<Chord>& list, int perBar) {
    // A chord fills both half-bar slots of its bar, or one slot when perBar is 2; larger values
    // count as 2. With perBar 1, a list starting at bar 3 fills slots 6 and 7 first. Chords beyond
    // the song's last slot are dropped.
    const int slotsPer = 2 / std::clamp(perBar, 1, 2);
    int slot = bar * 2;
    for (const Chord& c : list)
        for (int k = 0; k < slotsPer; ++k)
            if (slot >= 0 && slot < static_cast<int>(song_.harmony.size()))
                song_.harmony[static_cast<std::size_t>(slot++)] = c;
}

Chord Composer::chordAt(double beat) const {
    return song_.chordAt(beat);
}

// Takes one random draw per note. The clamp keeps a loud note at 1 (0.95 * 1.08 would give 1.026)
// and a very soft one at 0.05.
float Composer::human(float v) {
    return std::clamp(v * static_cast<float>(rng_.range(0.9, 1.08)), 0.05f, 1.0f);
}

void Composer::drums(int part, int bar, int bars, const std::string& pattern, float gain, int midi) {
    // The pattern size is the divisor of the modulo below, so an empty pattern has to leave here.
    if (pattern.empty()) return;
    const int steps = bars * 16;
    for (int s = 0; s < steps; ++s) {
        const char c = pattern[static_cast<std::size_t>(s) % pattern.size()];
        float v = c == 'X' ? 1.0f : c == 'x' ? 0.72f : c == 'o' ? 0.38f : 0.0f;
        // Rests and unknown characters leave before human(), which would raise them to its 0.05
        // floor and use up a random draw.
        if (v == 0.0f) continue;
        song_.parts[static_cast<std::size_t>(part)].notes.push_back(
            {bar * 4.0 + s * 0.25, 0.25, midi, human(v * gain)});
    }
}

void Composer::bass(int part, int bar, int bars, const std::string& pattern, int octaveMidi, float gain) {
    auto& notes = song_.parts[static_cast<std::size_t>(part)].notes;
    const int steps = bars * 16;
    for (int s = 0; s < steps; ++s) {
        const char c = pattern[static_cast<std::size_t>(s) % pattern.size()];
        const double beat = bar * 4.0 + s * 0.25;
        if (c == '-') {
            // Lengthens the newest note in the part, which may come from an earlier call. In a
            // part with no notes yet the hold does nothing.
            if (!notes.empty()) notes.back().length += 0.25;
            continue;
        }
        if (c == '.') continue;
        const Chord ch = chordAt(beat);
        // The root sits in the octave from octaveMidi up.
        int root = octaveMidi + (((key_ + ch.root - octaveMidi) % 12) + 12) % 12;
        const auto iv = MusicTheory::intervals(ch.quality);
        int m = root;
        switch (c) {
            case '5':
                m = root + 7;
                break;
            case 'O':
                m = root + 12;
                break;
            case '3':
                // Taking the third from the chord's own intervals lets it follow the chord
                // quality; 4 semitones is the fallback when there is no second interval.
                m = root + (iv.size() > 1 ? iv[1] : 4);
                break;
            case '7':
                m = root + 10;
                break;
            case 'A': {
                // Start of the following bar: beat 3.75 gives (0 + 1) * 4 = 4.
                const double nextBar = (std::floor(beat / 4.0) + 1.0) * 4.0;
                const Chord nx = chordAt(nextBar);
                // Same octave folding as for the root. With octaveMidi 36, key 0 and a next root
                // of 7, the target is 36 + 7 = 43.
                const int target = octaveMidi + (((key_ + nx.root - octaveMidi) % 12) + 12) % 12;
                const auto sc = MusicTheory::scaleFor(key_, scale_, nx);
                // Plays the scale note beside the target, not the target itself: one step below
                // when the target lies above the current root, otherwise one step above.
                m = MusicTheory::stepTo(target, sc, target > root ? -1 : 1);
                break;
            }
            // 'R' and any letter without a case of its own play the root.
            default:
                break;
        }
        const float v = (s % 4 == 0) ? 0.95f : 0.75f;
        notes.push_back({beat, 0.25, m, human(v * gain)});
    }
}

// One strike and fifteen holds make a chord last its whole bar, 16 * 0.25 = 4 beats. If the
// harmony changes at the half bar, stabs() strikes the new chord there and each of the two lasts 2
// beats.
void Composer::pad(int part, int bar, int bars, int centerMidi, float gain) {
    stabs(part, bar, bars, std::string("X") + std::string(15, '-'), centerMidi, gain);
}

void Composer::stabs(int part, int bar, int bars, const std::string& pattern, int centerMidi, float gain) {
    auto& notes = song_.parts[static_cast<std::size_t>(part)].notes;
    // Indices rather than pointers, because push_back may move the notes in memory.
    std::vector<std::size_t> open;  // notes of the last hit, for holds
    const int steps = bars * 16;
    for (int s = 0; s < steps; ++s) {
        const char c = pattern[static_cast<std::size_t>(s) % pattern.size()];
        const double beat = bar * 4.0 + s * 0.25;
        // Harmony slots are 8 sixteenths long, so a change can only fall on a multiple of 8.
        // Comparing with the sixteenth before finds it.
        const bool chordChanges = s > 0 && (s % 8 == 0) &&
                                  (chordAt(beat).root != chordAt(beat - 0.25).root ||
                                   chordAt(beat).quality != chordAt(beat - 0.25).quality);
        if (c == '-' && !chordChanges) {
            for (auto i : open) notes[i].length += 0.25;
            continue;
        }
        if (c == '.') {
            // Forgetting the last hit keeps holds after a rest from lengthening notes that have
            // already ended.
            open.clear();
            continue;
        }
        // A held chord that meets a chord change is struck again with the new chord.
        const float v = c == 'X' ? 0.9f : c == '-' ? 0.7f : 0.7f;
        const auto classes = MusicTheory::pitchClasses(key_, chordAt(beat));
        std::vector<int> voicing;
        for (std::size_t k = 0; k < classes.size(); ++k) {
            // Each voice starts from its own pitch in the previous chord, which keeps the movement
            // small. On the first chord, or when the number of voices changes, the voices are
            // spread 4 semitones apart, starting 4 below the centre.
            double target =
                lastVoicing_.size() == classes.size() ? lastVoicing_[k] : centerMidi + 4.0 * k - 4.0;
            // The pull stops the voicing from drifting away over many changes. With centre 60, a
            // lowest voice last at 64 aims for 0.6 * 64 + 0.4 * 56 = 60.8.
            target = 0.6 * target + 0.4 * (centerMidi + 4.0 * k - 4.0);  // stay near the centre
            int best = 0;
            double bestD = 1e9;
            // The window spans 29 semitones, so every pitch class occurs in it at least twice.
            for (int m = centerMidi - 14; m <= centerMidi + 14; ++m) {
                if (((m % 12) + 12) % 12 != classes[k]) continue;
                // Two voices may not take the same pitch.
                if (std::find(voicing.begin(), voicing.end(), m) != voicing.end()) continue;
                const double d = std::fabs(m - target);
                if (d < bestD) bestD = d, best = m;
            }
            voicing.push_back(best);
        }
        // Kept in the object, so the next call continues from this voicing, even when it writes to
        // another part.
        lastVoicing_ = voicing;
        open.clear();
        for (int m : voicing) {
            open.push_back(notes.size());
            notes.push_back({beat, 0.25, m, human(v * gain)});
        }
    }
}

void Composer::arp(int part, int bar, int bars, double stepBeats, const std::string& shape, int lowMidi,
                   int spanNotes, double gate, float gain) {
    auto& notes = song_.parts[static_cast<std::size_t>(part)].notes;
    // Rounds rather than truncates, so that a step such as a third of a beat does not lose its
    // last note to floating-point error.
    const int steps = static_cast<int>(std::lround(bars * 4.0 / stepBeats));
    for (int s = 0; s < steps; ++s) {
        const double beat = bar * 4.0 + s * stepBeats;
        const auto classes = MusicTheory::pitchClasses(key_, chordAt(beat));
        std::vector<int> tones;
        // Collects chord tones upwards from lowMidi, stopping at spanNotes tones or after three
        // octaves. This is redone at each step, so the figure follows chord changes in mid-run.
        for (int m = lowMidi; static_cast<int>(tones.size()) < spanNotes && m < lowMidi + 36; ++m)
            if (std::find(classes.begin(), classes.end(), ((m % 12) + 12) % 12) != classes.end())
                tones.push_back(m);
        const int n = static_cast<int>(tones.size());
        if (n == 0) continue;
        int idx = s % n;
        if (shape == "down")
            idx = n - 1 - idx;
        else if (shape == "updown" && n > 1) {
            // The top and bottom notes are not repeated at the turns: with n = 4 the period is 6
            // and the indices run 0 1 2 3 2 1. With one tone the period would be 0, hence the n >
            // 1 test.
            const int period = 2 * n - 2;
            const int k = s % period;
            idx = k < n ? k : period - k;
        } else if (shape == "pendulum") {
            idx = (s % 2 == 0) ? 0 : 1 + (s / 2) % std::max(1, n - 1);
        }
        const float v = (s % 4 == 0) ? 0.9f : (s % 2 == 0 ? 0.7f : 0.55f);
        notes.push_back({beat, stepBeats * gate, tones[static_cast<std::size_t>(idx)], human(v * gain)});
    }
}

Motif Composer::makeMotif(double density, double beats) {
    Motif m;
    m.beats = beats;
    static constexpr double weight[8] = {1.0, 0.3, 0.7, 0.35, 0.85, 0.3, 0.65, 0.45};
    const int eighths = static_cast<int>(beats * 2);
    std::vector<int> onsets;
    for (int e = 0; e < eighths; ++e) {
        // The first eighth always sounds, so a motif is never empty. Elsewhere the weight favours
        // strong positions: at density 0.8 the second eighth has a chance of 0.24 and the third
        // 0.56.
        if (e == 0 || rng_.chance(std::min(1.0, density * weight[e % 8]))) onsets.push_back(e);
    }
    // Breathe at the end of the phrase: drop onsets in its last beat most of the time.
    while (onsets.size() > 3 && onsets.back() >= eighths - 2 && rng_.chance(0.75)) onsets.pop_back();
    int dir = 1;
    for (std::size_t i = 0; i < onsets.size(); ++i) {
        const int e = onsets[i];
        // A note lasts until the next onset, the final one until the end of the phrase.
        const int next = i + 1 < onsets.size() ? onsets[i + 1] : eighths;
        double len = (next - e) * 0.5;
        if (len > 0.5 && rng_.chance(0.2)) len *= 0.6;  // a detached note now and then
        if (i == onsets.size() / 2) dir = -dir;         // arch: up, then down
        if (rng_.chance(0.2)) dir = -dir;
        // Notes on every second beat and notes of a beat or longer are tied to the harmony; the
        // others become chord tones only a quarter of the time.
        const bool strong = e % 4 == 0 || len >= 1.0;
        m.steps.push_back({e * 0.5, std::min(len, 3.0), strong || rng_.chance(0.25), dir,
                           e % 8 == 0 ? 1.0f : (e % 2 == 0 ? 0.8f : 0.65f)});
    }
    return m;
}

int Composer::melody(int part, int bar, const Motif& m, int startMidi, int lo, int hi, bool cadence,
                     float gain) {
    auto& notes = song_.parts[static_cast<std::size_t>(part)].notes;
    int prev = startMidi;
    for (std::size_t i = 0; i < m.steps.size(); ++i) {
        const auto& st = m.steps[i];
        const double beat = bar * 4.0 + st.beat;
        const Chord ch = chordAt(beat);
        const auto chordPcs = MusicTheory::pitchClasses(key_, ch);
        const auto scalePcs = MusicTheory::scaleFor(key_, scale_, ch);
        int dir = st.dir;
        // Within 2 semitones of a limit the motif's own direction gives way, so the line turns
        // before it leaves the range.
        if (prev >= hi - 2) dir = -1;
        if (prev <= lo + 2) dir = 1;
        int pitch;
        const bool last = i + 1 == m.steps.size();
        double length = st.length;
        if (cadence && last) {
            pitch = MusicTheory::nearest(prev, {((key_ + ch.root) % 12 + 12) % 12});
            // Holds the final note to the end of the phrase: at beat 6 of an 8-beat motif it lasts
            // at least 2 beats.
            length = std::max(length, m.beats - st.beat);
        } else if (st.chordTone) {
            // Aims 3 semitones away and snaps to a chord tone. If that lands on the previous pitch
            // again, the next line steps on to a neighbouring chord tone so the line keeps moving.
            pitch = MusicTheory::nearest(prev + dir * 3.0, chordPcs);
            if (pitch == prev) pitch = MusicTheory::stepTo(prev, chordPcs, dir);
        } else {
            pitch = MusicTheory::stepTo(prev, scalePcs, dir);
        }
        // Out of range: turn around instead of jumping an octave.
        if (pitch > hi) pitch = MusicTheory::stepTo(prev, st.chordTone ? chordPcs : scalePcs, -1);
        if (pitch < lo) pitch = MusicTheory::stepTo(prev, st.chordTone ? chordPcs : scalePcs, 1);
        notes.push_back({beat, length * 0.95, pitch, human(st.accent * gain)});
        prev = pitch;
    }
    // A motif without steps returns startMidi unchanged.
    return prev;
}

int Composer::tune(int part, int bar, int bars, const Motif& a, const Motif& b, int startMidi, int lo, int hi,
                   float gain) {
    // The length of motif a sets the grid for both motifs. It must round to at least one bar,
    // since the loop advances by this amount.
    const int phraseBars = static_cast<int>(std::lround(a.beats / 4.0));
    int prev = startMidi;
    int k = 0;
    for (int at = bar; at + phraseBars <= bar + bars; at += phraseBars, ++k) {
        // True when no further whole phrase fits. For 8 bars of 2-bar phrases it holds only at
        // offset 6, as 6 + 4 > 8.
        const bool last = at + phraseBars * 2 > bar + bars;
        // A A' B A-cadence: statement, answer, contrast, return.
        const Motif& m = (k % 4 == 2) ? b : a;
        // The answer starts 2 semitones above where the statement ended; the return starts halfway
        // between the last pitch and the opening one.
        const int start = (k % 4 == 1) ? prev + 2 : (k % 4 == 3 ? (prev + startMidi) / 2 : prev);
        prev = melody(part, at, m, start, lo, hi, last, gain);
    }
    return prev;
}

}  // namespace soundgen
