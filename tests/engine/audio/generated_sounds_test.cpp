// SPDX-License-Identifier: MIT
// Checks the sounds the build synthesised, as a listener would: every name the game plays is
// there, each is as long as it should be, not clipped, not silent, and sounds like what it is
// (bright chimes, deep impacts, rising jumps, falling hurts); the music tracks have their
// lengths, keep going throughout and loop without a seam.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/clip_library.h"
#include "tests/engine/audio/signal_analysis.h"

using namespace engine;
using audiotest::SignalAnalysis;

namespace {

const ClipLibrary& library() {
    static ClipLibrary lib = [] {
        ClipLibrary l;
        l.loadFolder(SQ_TEST_AUDIO_DIR);
        return l;
    }();
    return lib;
}

const char* const kEffects[] = {
    "button",      "collectCoin", "coinInstance", "win",         "lose",       "checkPoint",
    "jump",        "takeDame",    "bulletShoot",  "bulletExp",   "buttonDoor", "spikeUp",
    "boss1Wall",   "alarm",       "spookAttack",  "bulletSpook", "boss1Voice", "boss1Shoot",
    "boss2Voice",  "boss2Shoot",  "lazeBoss2",    "boss3Voice",  "boss5Voice", "boss6Voice",
    "boss6Rotate", "boss6Spaw",   "bulletBoss6",  "spinTick",    "spinWin",
};

struct Track {
    const char* name;
    double seconds;
};
const Track kTracks[] = {{"BG0", 71.0}, {"BG1", 77.0}, {"BG2", 88.0}, {"BG3", 70.0}};

std::size_t at(const AudioClip& c, double seconds) {
    return static_cast<std::size_t>(seconds * c.sampleRate());
}

TEST(GeneratedEffects, EveryNamedEffectHasOneToThreeSoundVariants) {
    for (const char* name : kEffects) {
        const auto& variants = library().variants(name);
        ASSERT_GE(variants.size(), 1u) << name;
        EXPECT_LE(variants.size(), 3u) << name;
        for (const auto& clip : variants) {
            const auto x = SignalAnalysis::channel(*clip);
            const float peak = SignalAnalysis::peak(x);
            EXPECT_GE(clip->length(), 0.05) << name;
            EXPECT_LE(clip->length(), 3.0) << name;
            EXPECT_LE(peak, 0.99f) << name << ": clipped";
            EXPECT_GT(SignalAnalysis::rms(x), 0.03) << name << ": too quiet";
            // It rings out rather than being cut: the last 50 ms are far below the peak.
            const std::size_t n = x.size();
            EXPECT_LT(SignalAnalysis::rms(x, n - at(*clip, 0.06), n - at(*clip, 0.01)), 0.05 * peak) << name;
        }
        if (variants.size() > 1) {
            EXPECT_NE(SignalAnalysis::channel(*variants[0]), SignalAnalysis::channel(*variants[1])) << name;
        }
    }
}

// Where the energy of a sound sits, and which way its pitch moves.
TEST(GeneratedEffects, EachSoundsLikeWhatItIs) {
    struct Expect {
        const char* name;
        double centroidLo, centroidHi;  // Hz
    };
    const Expect table[] = {
        {"button", 500, 3000},      {"collectCoin", 1500, 8000}, {"coinInstance", 1800, 9000},
        {"checkPoint", 1000, 8000}, {"win", 600, 5000},          {"lose", 150, 1500},
        {"jump", 300, 2500},        {"bulletExp", 100, 2000},    {"boss1Wall", 30, 600},
        {"boss1Shoot", 50, 1500},   {"spikeUp", 2000, 12000},    {"lazeBoss2", 1500, 12000},
        {"boss1Voice", 200, 1500},  {"boss3Voice", 150, 1500},   {"boss6Voice", 150, 2000},
        {"spinTick", 1200, 9000},   {"spinWin", 1000, 9000},
    };
    for (const auto& e : table) {
        const auto clip = library().clip(e.name);
        ASSERT_TRUE(clip) << e.name;
        const double c = SignalAnalysis::centroid(SignalAnalysis::channel(*clip), clip->sampleRate());
        EXPECT_GE(c, e.centroidLo) << e.name;
        EXPECT_LE(c, e.centroidHi) << e.name;
    }
}

TEST(GeneratedEffects, PitchesMoveTheWayTheyShould) {
    // Notes are followed by their strongest partial; sweeps through layered or noisy sounds by
    // their brightness (the centroid of a 46 ms window).
    struct Expect {
        const char* name;
        double t0, t1;  // seconds: the pitch at t1 is above (rising) or below (falling) t0
        bool rising;
        bool sweep;
    };
    const Expect table[] = {
        {"collectCoin", 0.0, 0.1, true, false},  {"win", 0.0, 0.35, true, false},
        {"lose", 0.02, 0.95, false, false},      {"jump", 0.0, 0.07, true, true},
        {"bulletShoot", 0.0, 0.07, false, true}, {"takeDame", 0.06, 0.2, false, false},
        {"boss2Shoot", 0.0, 0.09, true, true},
    };
    for (const auto& e : table) {
        for (const auto& clip : library().variants(e.name)) {
            const auto x = SignalAnalysis::channel(*clip);
            const double rate = clip->sampleRate();
            auto pitchAt = [&](double t) {
                const std::size_t i = at(*clip, t);
                return e.sweep ? SignalAnalysis::centroid(x, rate, i, i + 2048)
                               : SignalAnalysis::dominant(x, rate, i, 2048);
            };
            const double a = pitchAt(e.t0), b = pitchAt(e.t1);
            if (e.rising) {
                EXPECT_GT(b, a * 1.05) << e.name;
            } else {
                EXPECT_LT(b, a / 1.05) << e.name;
            }
        }
    }
}

TEST(GeneratedEffects, TheAlarmAlternatesTwoTones) {
    const auto clip = library().clip("alarm");
    ASSERT_TRUE(clip);
    const auto x = SignalAnalysis::channel(*clip);
    for (int i = 0; i < 6; ++i) {
        const double f = SignalAnalysis::dominant(x, clip->sampleRate(), at(*clip, i * 0.2 + 0.03), 4096);
        EXPECT_NEAR(f, i % 2 == 0 ? 880.0 : 660.0, 25.0) << "tone " << i;
    }
}

TEST(GeneratedMusic, TracksHaveTheirLengthsAndPlayThroughout) {
    for (const auto& t : kTracks) {
        const auto clip = library().clip(t.name);
        ASSERT_TRUE(clip) << t.name;
        EXPECT_NEAR(clip->length(), t.seconds, 1.0) << t.name;
        EXPECT_EQ(clip->channels(), 2) << t.name;
        const auto l = SignalAnalysis::channel(*clip, 0), r = SignalAnalysis::channel(*clip, 1);
        EXPECT_LE(std::max(SignalAnalysis::peak(l), SignalAnalysis::peak(r)), 0.99f) << t.name << ": clipped";
        const double level = SignalAnalysis::rms(l);
        EXPECT_GT(level, 0.08) << t.name;
        EXPECT_LT(level, 0.3) << t.name;
        // No dropouts: every 2 s stretch carries sound.
        for (double s = 0; s + 2.0 <= clip->length(); s += 2.0)
            EXPECT_GT(SignalAnalysis::rms(l, at(*clip, s), at(*clip, s + 2.0)), 0.25 * level)
                << t.name << " at " << s;
        // Stereo, not two copies of one channel; no offset pushing the speakers.
        EXPECT_NE(l, r) << t.name;
        double mean = 0;
        for (float v : l) mean += v;
        EXPECT_LT(std::fabs(mean / static_cast<double>(l.size())), 1e-3) << t.name;
        const double c = SignalAnalysis::centroid(SignalAnalysis::channel(*clip), clip->sampleRate());
        EXPECT_GT(c, 150.0) << t.name;
        EXPECT_LT(c, 4000.0) << t.name;
    }
}

TEST(GeneratedMusic, TracksLoopWithoutASeam) {
    for (const auto& t : kTracks) {
        const auto clip = library().clip(t.name);
        ASSERT_TRUE(clip) << t.name;
        for (int ch = 0; ch < 2; ++ch) {
            const auto x = SignalAnalysis::channel(*clip, ch);
            const std::size_t n = x.size();
            // The step from the last sample to the first is an ordinary one for this track …
            EXPECT_LE(std::fabs(x.front() - x.back()), SignalAnalysis::stepQuantile(x, 0.001)) << t.name;
            // … and the level just before the end carries on just after the start.
            const std::size_t w = at(*clip, 0.05);
            const double end = SignalAnalysis::rms(x, n - w, n), start = SignalAnalysis::rms(x, 0, w);
            EXPECT_GT(end, 0.01) << t.name << ": silence before the loop point";
            EXPECT_GT(start, 0.01) << t.name << ": silence after the loop point";
            EXPECT_LT(std::fabs(20.0 * std::log10(end / start)), 12.0) << t.name;
        }
    }
}

}  // namespace
