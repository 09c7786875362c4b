// SPDX-License-Identifier: MIT
// The music as written, before it is played: tempo and length, notes that fit the harmony,
// singable melodies, a form that returns to its start, and a theme that comes back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "tools/sound/effect_catalog.h"
#include "tools/sound/music_theory.h"
#include "tools/sound/track_catalog.h"

using namespace soundgen;

namespace {

// Kinds not listed here fall to the default and count as unpitched. They then skip the harmony
// check and are added to the drum hits in MoodsDifferInModeAndPace, so a new melodic instrument
// has to be listed.
bool pitched(Instrument k) {
    switch (k) {
        case Instrument::Bass:
        case Instrument::Lead:
        case Instrument::Pluck:
        case Instrument::Pad:
        case Instrument::Bell:
        case Instrument::Mallet:
        case Instrument::Strings:
            return true;
        default:
            return false;
    }
}

// Here v holds pitch classes from 0 to 11, so the octave of midi does not matter: 66 becomes 6.
// Adding 12 before the second remainder keeps a negative number in range, as -1 becomes 11.
bool contains(const std::vector<int>& v, int midi) {
    return std::find(v.begin(), v.end(), ((midi % 12) + 12) % 12) != v.end();
}

struct Expected {
    const char* name;
    double seconds, bpm;
    const char* melody;  // the part that carries the tune
};
// Length and tempo together give whole bars of four beats. For BG0, 71 s at 108.2 beats per minute
// is about 128 beats, or 32 bars; BG2 has 88 s at 120, which is 176 beats, or 44 bars.
const Expected kTracks[] = {{"BG0", 71, 108.2, "marimba"},
                            {"BG1", 77, 124.7, "lead"},
                            {"BG2", 88, 120.0, "bell"},
                            {"BG3", 70, 137.1, "lead"}};

// Returns a reference into s, so the song must outlive its use. A missing name records a failure
// and yields an empty part, which is static so that the reference stays valid and the calling test
// can go on.
const Part& partNamed(const Song& s, const std::string& name) {
    for (const Part& p : s.parts)
        if (p.name == name) return p;
    static const Part none;
    ADD_FAILURE() << s.name << " has no part " << name;
    return none;
}

TEST(Composition, TempoAndLengthMakeWholeBars) {
    for (const auto& e : kTracks) {
        const Song s = TrackCatalog::compose(e.name);
        EXPECT_NEAR(s.bpm(), e.bpm, 0.1) << e.name;
        EXPECT_NEAR(s.secondsAt(s.beats()), e.seconds, 1e-9) << e.name;
        // The harmony holds two chords per bar, one for each half.
        ASSERT_EQ(s.harmony.size(), static_cast<std::size_t>(s.bars * 2)) << e.name;
    }
    // An unknown name gives a song without parts rather than an error.
    EXPECT_TRUE(TrackCatalog::compose("BG9").parts.empty());
}

TEST(Composition, EveryPitchedNoteFitsTheKeyOrTheChord) {
    for (const auto& e : kTracks) {
        const Song s = TrackCatalog::compose(e.name);
        int checked = 0;
        for (const Part& p : s.parts) {
            if (!pitched(p.patch.kind)) continue;
            for (const Note& n : p.notes) {
                // A bass note leading into the next chord may borrow that chord's scale.
                const auto here = MusicTheory::scaleFor(s.keyRoot, s.scale, s.chordAt(n.beat));
                // Looking one beat ahead finds the coming chord. For a note well inside a chord,
                // both lookups give the same scale.
                const auto next = MusicTheory::scaleFor(s.keyRoot, s.scale, s.chordAt(n.beat + 1.0));
                EXPECT_TRUE(contains(here, n.midi) || contains(next, n.midi))
                    << e.name << " " << p.name << " beat " << n.beat << " midi " << n.midi;
                ++checked;
            }
        }
        // Without a minimum count, a song with no pitched parts would pass having checked nothing.
        EXPECT_GT(checked, 300) << e.name;
    }
}

TEST(Composition, TheEndLeadsBackToTheStart) {
    for (const auto& e : kTracks) {
        const Song s = TrackCatalog::compose(e.name);
        // Roots are semitones above the key note, so 0 is the tonic and 7 the fifth above it.
        EXPECT_EQ(s.harmony.front().root, 0) << e.name << " starts on the tonic";
        EXPECT_EQ(s.harmony.back().root, 7)
            << e.name << " ends on the dominant, which resolves into the start";
    }
}

TEST(Composition, MelodiesAreSingable) {
    for (const auto& e : kTracks) {
        const Song s = TrackCatalog::compose(e.name);
        std::vector<Note> line = partNamed(s, e.melody).notes;
        // The intervals below make sense only in time order. The stable sort keeps notes that
        // start together in their stored order.
        std::stable_sort(line.begin(), line.end(),
                         [](const Note& a, const Note& b) { return a.beat < b.beat; });
        ASSERT_GT(line.size(), 40u) << e.name;
        // lo and hi start at the opposite ends of the MIDI range, so the first note replaces both.
        int steps = 0, leaps = 0, lo = 127, hi = 0;
        for (std::size_t i = 1; i < line.size(); ++i) {
            const int d = std::abs(line[i].midi - line[i - 1].midi);
            // Up to four semitones, a major third, counts as a step; a repeated note counts too.
            steps += d <= 4;
            // After a rest of a bar or more a new phrase may start anywhere.
            const bool joined = line[i].beat - line[i - 1].beat < 4.0;
            // Exactly an octave is allowed; 13 semitones or more is a leap. The gap is measured
            // from the start of one note to the start of the next.
            leaps += joined && d > 12;
        }
        for (const Note& n : line) lo = std::min(lo, n.midi), hi = std::max(hi, n.midi);
        EXPECT_GT(steps, static_cast<int>(line.size()) / 2) << e.name << ": mostly steps and small skips";
        EXPECT_EQ(leaps, 0) << e.name << ": no jumps over an octave within a phrase";
        // 26 semitones is two octaves and a whole tone.
        EXPECT_LE(hi - lo, 26) << e.name;
    }
}

TEST(Composition, TheThemeReturns) {
    // The home, adventure and boss tracks restate their first theme after the contrasting section.
    struct Form {
        const char* name;
        const char* melody;
        // All three are in bars, counted from 0: the theme fills bars 4 to 11 and comes back in
        // bars 20 to 27.
        int first, again, bars;
    };
    for (const Form f :
         {Form{"BG0", "marimba", 4, 20, 8}, Form{"BG1", "lead", 4, 20, 8}, Form{"BG3", "lead", 4, 20, 8}}) {
        const Song s = TrackCatalog::compose(f.name);
        // Each note is kept as its beat within the section plus its pitch, so the two passes can
        // be compared directly. A note at beat 18 lies in bar 4.5 and is stored at 2; its return
        // at beat 82 lies in bar 20.5 and is stored at 2 as well.
        std::vector<std::pair<double, int>> a, b;
        for (const Note& n : partNamed(s, f.melody).notes) {
            const double bar = n.beat / 4.0;
            if (bar >= f.first && bar < f.first + f.bars) a.push_back({n.beat - f.first * 4.0, n.midi});
            if (bar >= f.again && bar < f.again + f.bars) b.push_back({n.beat - f.again * 4.0, n.midi});
        }
        // Two empty lists would compare equal, so the first pass must contain notes.
        EXPECT_FALSE(a.empty());
        EXPECT_EQ(a, b) << f.name;
    }
}

TEST(Composition, MoodsDifferInModeAndPace) {
    // Home is the only major-key track and the calmest; the boss track is the fastest and the
    // busiest on the drums.
    auto drumHitsPerSecond = [](const Song& s) {
        std::size_t n = 0;
        for (const Part& p : s.parts)
            if (!pitched(p.patch.kind)) n += p.notes.size();
        // Dividing by the length makes tracks of different durations comparable.
        return static_cast<double>(n) / s.seconds;
    };
    const Song home = TrackCatalog::compose("BG0"), adventure = TrackCatalog::compose("BG1"),
               tension = TrackCatalog::compose("BG2"), boss = TrackCatalog::compose("BG3");
    // The third entry of the scale is its third degree in semitones above the root: 4 for major, 3
    // for minor.
    EXPECT_EQ(home.scale[2], 4);  // major third
    for (const Song* s : {&adventure, &tension, &boss})
        EXPECT_EQ(s->scale[2], 3) << s->name << " is in minor";
    // The boss track is in this list too and is compared with itself, hence "at most" rather than
    // "less than" for the last two checks.
    for (const Song* s : {&adventure, &tension, &boss}) {
        EXPECT_LT(home.bpm(), s->bpm()) << s->name;
        EXPECT_LE(s->bpm(), boss.bpm()) << s->name;
        EXPECT_LE(drumHitsPerSecond(*s), drumHitsPerSecond(boss)) << s->name;
    }
    EXPECT_GT(home.swing, 0.0);  // the home track shuffles
}

TEST(Composition, EverythingIsDeterministic) {
    const Song a = TrackCatalog::compose("BG2"), b = TrackCatalog::compose("BG2");
    // The sizes are asserted first because the loops index both songs with the same counters.
    ASSERT_EQ(a.parts.size(), b.parts.size());
    for (std::size_t i = 0; i < a.parts.size(); ++i) {
        ASSERT_EQ(a.parts[i].notes.size(), b.parts[i].notes.size());
        for (std::size_t k = 0; k < a.parts[i].notes.size(); ++k) {
            EXPECT_EQ(a.parts[i].notes[k].midi, b.parts[i].notes[k].midi);
            // Exact equality is intended: composing twice must give identical velocities, not
            // merely close ones.
            EXPECT_EQ(a.parts[i].notes[k].velocity, b.parts[i].notes[k].velocity);
        }
    }
    const EffectRecipe* r = EffectCatalog::find("lazeBoss2");
    ASSERT_TRUE(r);
    // The same argument must give the same samples each time.
    EXPECT_EQ(r->make(1), r->make(1));
    EXPECT_EQ(EffectCatalog::find("nothing"), nullptr);
}

TEST(MusicTheory, ChordsBendTheScale) {
    // E harmonic minor already has D#; G natural minor under a D major chord gains F#.
    const auto g = MusicTheory::scaleFor(55, MusicTheory::kMinor, {7, Quality::Major});
    EXPECT_TRUE(contains(g, 66));   // F#
    EXPECT_FALSE(contains(g, 65));  // F is replaced
    // The chord tone replaces a scale note instead of being added, so there are still seven.
    EXPECT_EQ(g.size(), 7u);
    // The chord tones are C, E and G. From 60 the next one up is E at 64, and the next one down is
    // G at 55; the starting note itself is not returned.
    EXPECT_EQ(MusicTheory::stepTo(60, MusicTheory::pitchClasses(60, {0, Quality::Major}), 1), 64);
    EXPECT_EQ(MusicTheory::stepTo(60, MusicTheory::pitchClasses(60, {0, Quality::Major}), -1), 55);
    EXPECT_NEAR(MusicTheory::hz(69), 440.0, 1e-9);
    // Twelve semitones up doubles the frequency.
    EXPECT_NEAR(MusicTheory::hz(81), 880.0, 1e-9);
}

}  // namespace
