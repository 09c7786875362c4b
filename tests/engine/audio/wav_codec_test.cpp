// SPDX-License-Identifier: MIT
#include "engine/audio/wav_codec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A RIFF/WAVE file with the given header fields and data bytes.
std::vector<std::uint8_t> wav(std::uint16_t format, std::uint16_t channels, std::uint32_t rate,
                              std::uint16_t bits, const std::vector<std::uint8_t>& data,
                              std::uint16_t blockAlign = 0) {
    // Zero asks for the natural frame size, so 2 channels of 16 bits give 4 bytes. Another value
    // is written as given, which lets a test store one that contradicts the other fields.
    if (blockAlign == 0) blockAlign = static_cast<std::uint16_t>(channels * bits / 8);
    std::vector<std::uint8_t> b;
    auto put = [&](std::uint32_t v, int n) {
        // WAV numbers are little-endian, so the lowest byte goes first: 44100 (0xAC44) in 4 bytes
        // becomes 44 AC 00 00.
        for (int i = 0; i < n; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(t[i]));
    };
    tag("RIFF");
    put(static_cast<std::uint32_t>(36 + data.size()), 4);
    tag("WAVE");
    tag("LIST");  // a chunk the reader must skip
    // The size field leaves out the pad byte, so a reader that does not round 3 up to 4 would look
    // for the next chunk one byte early.
    put(3, 4);
    for (char c : {'a', 'b', 'c', '\0'}) b.push_back(static_cast<std::uint8_t>(c));  // odd size, padded
    tag("fmt ");
    put(16, 4);
    put(format, 2);
    put(channels, 2);
    put(rate, 4);
    put(rate * blockAlign, 4);
    put(blockAlign, 2);
    put(bits, 2);
    tag("data");
    put(static_cast<std::uint32_t>(data.size()), 4);
    for (std::uint8_t v : data) b.push_back(v);
    return b;
}

TEST(WavCodec, Int16RoundTripKeepsSamplesAndLayout) {
    const std::vector<float> in{0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 0.25f};
    auto bytes = WavCodec::encodeInt16(in.data(), 3, 2, 22050);
    auto clip = WavCodec::decode(bytes.data(), bytes.size(), "x");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->format(), AudioClip::Format::Int16);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->sampleRate(), 22050);
    EXPECT_EQ(clip->frames(), 3);
    EXPECT_NEAR(clip->length(), 3.0 / 22050, 1e-12);
    // Samples are interleaved: index 3 is frame 1, channel 1. The tolerance is one step of the
    // 16-bit scale.
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(clip->sample(i / 2, i % 2), in[static_cast<std::size_t>(i)], 1.0f / 32767);
}

TEST(WavCodec, EncodingClampsOutOfRangeAndNonFiniteSamples) {
    const std::vector<float> in{2.0f, -3.0f, NAN};
    auto bytes = WavCodec::encodeInt16(in.data(), 3, 1, 44100);
    auto clip = WavCodec::decode(bytes.data(), bytes.size(), "x");
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->sample(0, 0), 1.0f, 1e-4f);
    EXPECT_NEAR(clip->sample(1, 0), -1.0f, 1e-4f);
    // NaN has no nearest value to clamp to, so it must come out as exact silence.
    EXPECT_EQ(clip->sample(2, 0), 0.0f);
}

TEST(WavCodec, ReadsEveryCommonSampleFormat) {
    struct Case {
        std::uint16_t format, bits;
        std::vector<std::uint8_t> data;  // one mono sample of +0.5
    };
    float half = 0.5f;
    std::uint8_t f32[4];
    // The float case uses the bytes as this machine stores them, so it relies on a little-endian
    // host to match the file's order.
    std::memcpy(f32, &half, 4);
    // 8-bit WAV samples are unsigned around 128, so +0.5 is 128 + 64 = 192. The wider integers are
    // signed, and 0x40 in their top byte is half of full scale: 0x4000 / 32768 = 0.5.
    const Case cases[] = {
        {1, 8, {192}},
        {1, 16, {0x00, 0x40}},
        {1, 24, {0x00, 0x00, 0x40}},
        {1, 32, {0x00, 0x00, 0x00, 0x40}},
        {3, 32, {f32[0], f32[1], f32[2], f32[3]}},
    };
    for (const auto& c : cases) {
        auto bytes = wav(c.format, 1, 44100, c.bits, c.data);
        std::string why;
        auto clip = WavCodec::decode(bytes.data(), bytes.size(), "x", &why);
        ASSERT_TRUE(clip) << c.bits << "-bit: " << why;
        EXPECT_NEAR(clip->sample(0, 0), 0.5f, 1e-3f) << c.bits << "-bit format " << c.format;
    }
}

TEST(WavCodec, DamagedFilesAreRefusedWithAReason) {
    const std::vector<std::uint8_t> pcm{0, 0, 0, 0};
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    auto truncatedFmt = wav(1, 1, 44100, 16, pcm);
    // The fmt chunk starts at byte 24, after 12 bytes of RIFF header and 12 of LIST chunk, so 30
    // bytes end in the middle of its size field.
    truncatedFmt.resize(30);
    auto noData = wav(1, 1, 44100, 16, {});
    // With no samples, the last 8 bytes are just the data chunk's tag and size; cutting them
    // leaves fmt as the last chunk.
    noData.resize(noData.size() - 8);
    auto notWave = wav(1, 1, 44100, 16, pcm);
    notWave[8] = 'X';
    auto hugeFmt = wav(1, 1, 44100, 16, pcm);
    // Bytes 28 to 31 hold the fmt size, lowest byte first, so these three writes make it
    // 0x00FFFFFF.
    hugeFmt[28] = 0xFF;  // fmt chunk size far past the end
    hugeFmt[29] = 0xFF;
    hugeFmt[30] = 0xFF;
    // The explicit block aligns matter: channels * bits / 8 would give 0 for no channels or 4 bits
    // and round down to 1 for 12 bits, adding a second oddity to the header. The last case is the
    // reverse, where only the block align is wrong: 1 instead of 4.
    const Case cases[] = {
        {"empty", {}},
        {"not RIFF", std::vector<std::uint8_t>(64, 'A')},
        {"not WAVE", notWave},
        {"fmt cut short", truncatedFmt},
        {"fmt size past the end", hugeFmt},
        {"no data chunk", noData},
        {"no channels", wav(1, 0, 44100, 16, pcm, 2)},
        {"five channels", wav(1, 5, 44100, 16, std::vector<std::uint8_t>(10, 0))},
        {"zero rate", wav(1, 1, 0, 16, pcm)},
        {"12-bit", wav(1, 1, 44100, 12, pcm, 2)},
        {"64-bit float", wav(3, 1, 44100, 64, std::vector<std::uint8_t>(8, 0))},
        {"compressed", wav(2, 1, 44100, 4, pcm, 1)},
        {"block align lies", wav(1, 2, 44100, 16, pcm, 1)},
    };
    for (const auto& c : cases) {
        // Declared inside the loop so that a reason left by an earlier case cannot satisfy the
        // check.
        std::string why;
        EXPECT_FALSE(WavCodec::decode(c.bytes.data(), c.bytes.size(), "x", &why)) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
    }
}

TEST(WavCodec, DataLongerThanTheFileKeepsTheWholeFramesPresent) {
    auto bytes = wav(1, 2, 44100, 16, {1, 0, 2, 0, 3, 0, 4, 0, 5});  // 2 frames and a stray byte
    auto clip = WavCodec::decode(bytes.data(), bytes.size(), "x");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->frames(), 2);
    // Counting back 9 data bytes and the 4-byte size lands on the lowest byte of that size, which
    // goes from 9 to 240.
    bytes[bytes.size() - 9 - 4] = 0xF0;  // the data chunk now claims far more than there is
    clip = WavCodec::decode(bytes.data(), bytes.size(), "x");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->frames(), 2);
}

TEST(AudioClip, InvalidLayoutsAreRefused) {
    EXPECT_FALSE(AudioClip::fromFloat("x", {0, 0, 0}, 2, 44100));  // half a frame
    EXPECT_FALSE(AudioClip::fromFloat("x", {0}, 3, 44100));
    // One sample is a whole mono frame, so here it is the rate of 10 that must be refused.
    EXPECT_FALSE(AudioClip::fromInt16("x", {0}, 1, 10));
    EXPECT_TRUE(AudioClip::fromInt16("x", {0, 0}, 2, 8000));
}

}  // namespace
