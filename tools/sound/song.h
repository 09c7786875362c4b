// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "tools/sound/feedback_delay.h"
#include "tools/sound/instruments.h"
#include "tools/sound/music_theory.h"
#include "tools/sound/reverb.h"

namespace soundgen {

/// One note of a part, in beats from the start of the track.
struct Note {
    double beat = 0;
    double length = 1;
    int midi = 60;
    float velocity = 0.8f;
};

/// One instrument line of a track and how it sits in the mix.
struct Part {
    std::string name;
    Patch patch;
    float gain = 0.5f;
    float pan = 0.0f;
    float reverb = 0.15f;  ///< send to the room
    float echo = 0.0f;     ///< send to the ping-pong delay
    std::vector<Note> notes;
};

/// A whole background track: its timing, its parts with their notes, and its room.
struct Song {
    std::string name;
    double seconds = 60;  ///< exact loop length
    int bars = 32;
    int beatsPerBar = 4;
    double swing = 0.0;  ///< delay of the off-beat eighth, in beats (0.1 is a light shuffle)
    int keyRoot = 60;    ///< MIDI note of the key's root
    Scale scale = MusicTheory::kMajor;
    std::vector<Chord> harmony;  ///< the chord of every half bar
    Reverb::Params room;
    FeedbackDelay echo;
    std::vector<Part> parts;

    double bpm() const { return bars * beatsPerBar * 60.0 / seconds; }
    double beats() const { return static_cast<double>(bars * beatsPerBar); }
    /// Where a beat position falls in seconds, with the swing applied to off-beat eighths.
    double secondsAt(double beat) const;
    /// The chord sounding at `beat` (beats past the end wrap to the start, as the loop does).
    Chord chordAt(double beat) const;
    int addPart(Part p) {
        parts.push_back(std::move(p));
        return static_cast<int>(parts.size()) - 1;
    }
};

}  // namespace soundgen
