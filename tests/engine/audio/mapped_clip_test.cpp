// SPDX-License-Identifier: MIT
// Music plays from the file's mapping: the same samples as a decoded copy, and only the pages
// near the play position stay resident.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/audio/wav_codec.h"

using namespace engine;

namespace {

std::string writeTone(double seconds, int rate, const std::string& name) {
    const auto frames = static_cast<std::size_t>(seconds * rate);
    std::vector<float> s(frames * 2);
    for (std::size_t i = 0; i < frames; ++i)
        s[2 * i] = s[2 * i + 1] = 0.3f * static_cast<float>(std::sin(i * 0.05));
    const std::string path =
        (std::filesystem::temp_directory_path() / (name + std::to_string(getpid()) + ".wav")).string();
    EXPECT_TRUE(WavCodec::save(path, WavCodec::encodeInt16(s.data(), frames, 2, rate)));
    return path;
}

/// Resident kilobytes of the mapping that holds `p` (from /proc/self/smaps).
long residentKb(const void* p) {
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    const auto at = reinterpret_cast<std::uintptr_t>(p);
    bool inside = false;
    while (std::getline(smaps, line)) {
        unsigned long lo = 0, hi = 0;
        if (std::sscanf(line.c_str(), "%lx-%lx ", &lo, &hi) == 2 && line.find(' ') > line.find('-')) {
            inside = at >= lo && at < hi;
            continue;
        }
        long kb = 0;
        if (inside && std::sscanf(line.c_str(), "Rss: %ld kB", &kb) == 1) return kb;
    }
    return -1;
}

TEST(MappedClip, ReadsTheSameSamplesAsADecodedCopy) {
    const std::string path = writeTone(0.5, 22050, "mapped_same");
    std::string why;
    auto mapped = WavCodec::map(path, "tone", &why);
    auto copy = WavCodec::load(path, "tone", &why);
    ASSERT_TRUE(mapped) << why;
    ASSERT_TRUE(copy);
    EXPECT_TRUE(mapped->mapped());
    EXPECT_FALSE(copy->mapped());
    ASSERT_EQ(mapped->frames(), copy->frames());
    for (std::int64_t f = 0; f < copy->frames(); f += 97) EXPECT_EQ(mapped->sample(f, 1), copy->sample(f, 1));
    std::filesystem::remove(path);  // the mapping keeps the data readable
    EXPECT_EQ(mapped->sample(copy->frames() - 1, 0), copy->sample(copy->frames() - 1, 0));
}

TEST(MappedClip, ALongTrackKeepsOnlyAFewSecondsResidentWhilePlayingAndNoneAfter) {
    const int rate = 44100;
    const std::string path = writeTone(80.0, rate, "mapped_long");  // 14 MB of stereo, like a music track
    auto clip = WavCodec::map(path, "track");
    ASSERT_TRUE(clip);
    Mixer mixer(rate);
    const int group = mixer.createGroup();
    VoiceId v = mixer.play(clip, group, 1.0f, false);
    std::vector<float> out(441 * 2);
    long peakKb = 0;
    for (int block = 0; block < 7000; ++block) {  // 70 s in 10 ms blocks
        mixer.render(out.data(), 441);
        mixer.collect();
        if (block % 10 == 0) peakKb = std::max(peakKb, residentKb(clip->int16Data()));
    }
    // The page cache hands out large folios (up to 2 MB), so a few MB stay mapped around the
    // play position; a track read into memory would hold all 14.
    const long trackKb = 80L * rate * 4 / 1024;
    EXPECT_GT(peakKb, 0);
    EXPECT_LT(peakKb, trackKb / 2) << "the track is kept resident as it plays";
    mixer.stop(v);
    for (int block = 0; block < 3; ++block) mixer.render(out.data(), 441), mixer.collect();
    EXPECT_LE(residentKb(clip->int16Data()), 8);
    std::filesystem::remove(path);
}

}  // namespace
