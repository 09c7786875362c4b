// SPDX-License-Identifier: MIT
#include "engine/audio/clip_library.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/wav_codec.h"
#include "engine/core/log.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A suffix counts as a variant number only when a short run of digits follows the last underscore
// and some name stands before it. So "two_parts_3" gives "two_parts" and 3, while "_3", "a_b" and
// "long_12345" stay whole, with 0 meaning no variant.
TEST(ClipLibrary, VariantSuffixesAreSplitOff) {
    const std::pair<std::string, std::pair<std::string, int>> cases[] = {
        {"jump_2", {"jump", 2}},
        {"win", {"win", 0}},
        {"boss1Voice_1", {"boss1Voice", 1}},
        {"BG0", {"BG0", 0}},
        {"a_b", {"a_b", 0}},
        {"_3", {"_3", 0}},
        {"x_", {"x_", 0}},
        {"long_12345", {"long_12345", 0}},
        {"two_parts_3", {"two_parts", 3}},
    };
    for (const auto& [stem, expected] : cases) EXPECT_EQ(ClipLibrary::splitVariant(stem), expected) << stem;
}

TEST(ClipLibrary, LoadsAFolderGroupingVariantsInOrderAndSkippingBrokenFiles) {
    // The process id keeps test runs going on at the same time out of each other's folders.
    const fs::path dir = fs::temp_directory_path() / ("sq_cliplib_" + std::to_string(::getpid()));
    // Leftovers from an earlier run that had the same id would upset the exact counts below.
    fs::remove_all(dir);
    fs::create_directories(dir / "sfx");
    fs::create_directories(dir / "music");
    // The frame count is the mark by which the checks below tell one clip from another.
    // ASSERT_TRUE leaves only the lambda here, not the test.
    auto write = [&](const fs::path& p, int frames) {
        std::vector<float> s(static_cast<std::size_t>(frames), 0.1f);
        ASSERT_TRUE(WavCodec::save(p.string(), WavCodec::encodeInt16(s.data(), s.size(), 1, 44100)));
    };
    // Written out of order on purpose. Sorting by file name would put jump_10 before jump_2, so
    // the expected lengths 10, 20, 30 hold only if variants are ordered by number.
    write(dir / "sfx" / "jump_2.wav", 20);
    write(dir / "sfx" / "jump_1.wav", 10);
    write(dir / "sfx" / "jump_10.wav", 30);
    write(dir / "music" / "BG0.wav", 40);
    std::ofstream(dir / "sfx" / "broken_1.wav") << "not a wave file";
    std::ofstream(dir / "notes.txt") << "ignored";
    Log::clearLines();

    ClipLibrary lib;
    // The return value counts clips read, not names: three for jump and one for BG0.
    EXPECT_EQ(lib.loadFolder(dir.string()), 4);
    ASSERT_EQ(lib.variants("jump").size(), 3u);
    EXPECT_EQ(lib.variants("jump")[0]->frames(), 10);
    EXPECT_EQ(lib.variants("jump")[1]->frames(), 20);
    EXPECT_EQ(lib.variants("jump")[2]->frames(), 30);
    EXPECT_EQ(lib.clip("BG0")->frames(), 40);
    EXPECT_FALSE(lib.contains("broken"));
    EXPECT_EQ(lib.clip("nothing"), nullptr);
    EXPECT_TRUE(lib.variants("nothing").empty());
    // Names come back sorted with capitals first, and each group of variants appears once.
    EXPECT_EQ(lib.names(), (std::vector<std::string>{"BG0", "jump"}));
    // One line in total means the broken wave file is reported while the text file is passed over
    // silently.
    ASSERT_EQ(Log::lines().size(), 1u);
    EXPECT_NE(Log::lines()[0].text.find("broken_1.wav"), std::string::npos);
    fs::remove_all(dir);
}

TEST(ClipLibrary, AnIndexedFolderReadsEachNameOnFirstUse) {
    const fs::path dir = fs::temp_directory_path() / ("sq_cliplazy_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (int v = 1; v <= 2; ++v) {
        std::vector<float> s(static_cast<std::size_t>(10 * v), 0.1f);
        ASSERT_TRUE(WavCodec::save((dir / ("coin_" + std::to_string(v) + ".wav")).string(),
                                   WavCodec::encodeInt16(s.data(), s.size(), 1, 44100)));
    }
    ClipLibrary lib;
    // Indexing only notes the two files; nothing is decoded yet, which is why deleting one below
    // still matters.
    EXPECT_EQ(lib.indexFolder(dir.string()), 2);
    fs::remove(dir / "coin_2.wav");  // gone before first use: only now is it missed
    Log::clearLines();
    // This call does the reading. The missing coin_2 costs one log line, and the variant that can
    // be read is still returned.
    ASSERT_EQ(lib.variants("coin").size(), 1u);
    EXPECT_EQ(lib.variants("coin")[0]->frames(), 10);
    EXPECT_EQ(Log::lines().size(), 1u);
    // A second call must not try the missing file again, or the log would grow to two lines.
    EXPECT_EQ(lib.variants("coin").size(), 1u);  // read once
    EXPECT_EQ(Log::lines().size(), 1u);
    // A loading screen can read everything noted up front.
    std::vector<float> s(5, 0.1f);
    ASSERT_TRUE(
        WavCodec::save((dir / "win.wav").string(), WavCodec::encodeInt16(s.data(), s.size(), 1, 44100)));
    // coin_1.wav is still in the folder but already known, so it is not counted again.
    EXPECT_EQ(lib.indexFolder(dir.string()), 1);  // only the new file
    fs::remove(dir / "win.wav");
    fs::remove(dir / "coin_1.wav");
    lib.loadPending();  // win is gone by now
    EXPECT_FALSE(lib.contains("win"));
    EXPECT_EQ(lib.variants("coin").size(), 1u);  // the clip read before stays
    fs::remove_all(dir);
}

// defaultFolder() must look at the environment on every call, since the answer has to change once
// the variable is unset.
TEST(ClipLibrary, TheSoundFolderCanBeMovedByTheEnvironment) {
    setenv("SQ_AUDIO_DIR", "/opt/sounds", 1);
    EXPECT_EQ(ClipLibrary::defaultFolder(), "/opt/sounds");
    unsetenv("SQ_AUDIO_DIR");
    EXPECT_NE(ClipLibrary::defaultFolder(), "/opt/sounds");
}

// A missing folder is not fatal: the count is 0, the library stays empty and exactly one line is
// logged.
TEST(ClipLibrary, AMissingFolderLoadsNothingAndSaysSo) {
    Log::clearLines();
    ClipLibrary lib;
    EXPECT_EQ(lib.loadFolder("/nonexistent/sq-audio"), 0);
    EXPECT_EQ(lib.size(), 0u);
    EXPECT_EQ(Log::lines().size(), 1u);
}

}  // namespace
