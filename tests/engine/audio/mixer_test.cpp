// SPDX-License-Identifier: MIT
#include "engine/audio/mixer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include "engine/core/log.h"

using namespace engine;

namespace {

// With every sample equal, the rendered level shows the gain directly, whatever the play position.
ClipPtr constant(float v, int frames, int rate = 44100, int channels = 1) {
    return AudioClip::fromFloat("c", std::vector<float>(static_cast<std::size_t>(frames * channels), v),
                                channels, rate);
}

ClipPtr sine(double hz, double seconds, float amp, int rate = 44100) {
    std::vector<float> s(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = amp * static_cast<float>(std::sin(2 * M_PI * hz * i / rate));
    return AudioClip::fromFloat("sine", std::move(s), 1, rate);
}

// Tests drive the mixer by hand, one block per render() call, so fades and ramps that span a block
// have a length the test picks. Members are initialised in order, so mixer has to be declared
// before group.
struct MixerFixture : testing::Test {
    Mixer mixer{44100};
    int group = mixer.createGroup();
    // Interleaved left and right samples of the last block, kept so that a test can also look at
    // the right channel.
    std::vector<float> out;
    // Renders `frames` and returns the left channel.
    std::vector<float> render(int frames) {
        // 9.0 lies far outside full scale, so a sample the mixer failed to write would stand out.
        out.assign(static_cast<std::size_t>(frames) * 2, 9.0f);
        mixer.render(out.data(), frames);
        // Voices that ended in this block are released here, so isPlaying() and voicesInUse() are
        // up to date once the helper returns.
        mixer.collect();
        std::vector<float> l(static_cast<std::size_t>(frames));
        for (int i = 0; i < frames; ++i)
            l[static_cast<std::size_t>(i)] = out[2 * static_cast<std::size_t>(i)];
        return l;
    }
    // Frames rendered until the voice ends (at most `limit`).
    int framesUntilEnd(VoiceId v, int block, int limit) {
        // The result is a whole number of blocks: a voice ending after 50 frames gives 50 with
        // blocks of 10 and 64 with blocks of 64. Blocks of one frame give the exact length.
        int n = 0;
        while (mixer.isPlaying(v) && n < limit) {
            render(block);
            n += block;
        }
        return n;
    }
};

// The peaks add up to at most 0.2 + 0.8 * 0.25 = 0.4, low enough for the sum to come out
// unsqueezed. Both clips last 4410 frames, so neither ends within the 2000 checked.
TEST_F(MixerFixture, OverlappingOneShotsAddSampleBySample) {
    auto a = sine(440, 0.1, 0.2f), b = sine(660, 0.1, 0.25f);
    mixer.play(a, group, 1.0f, false);
    mixer.play(b, group, 0.8f, false);
    auto l = render(2000);
    for (int i = 0; i < 2000; i += 37)
        EXPECT_NEAR(l[i], a->sample(i, 0) + 0.8f * b->sample(i, 0), 1e-5f) << i;
    // Mono clips reach both sides equally.
    EXPECT_FLOAT_EQ(out[2 * 100], out[2 * 100 + 1]);
}

TEST_F(MixerFixture, ManyLoudVoicesStayWithinFullScale) {
    // Eight voices at 0.9 would add up to 7.2, far beyond full scale.
    for (int i = 0; i < 8; ++i) mixer.play(constant(0.9f, 1000), group, 1.0f, false);
    auto l = render(500);
    for (float v : l) {
        EXPECT_LE(v, 1.0f);
        EXPECT_GT(v, 0.95f);  // squeezed, not cut to silence
    }
}

struct PitchCase {
    int clipRate;
    float pitch;
    int expectedFrames;  // output frames at 44.1 kHz for a 4410-frame clip
};

TEST_F(MixerFixture, PitchAndSampleRateChangeTheDuration) {
    // Expected length is 4410 * 44100 / (clipRate * pitch). For 48000 Hz at pitch 1 that is about
    // 4051.7, rounded to 4052.
    const PitchCase cases[] = {
        {44100, 1.0f, 4410}, {44100, 2.0f, 2205}, {44100, 0.5f, 8820},
        {22050, 1.0f, 8820}, {48000, 1.0f, 4052},
    };
    for (const auto& c : cases) {
        mixer.setGroupPitch(group, c.pitch);
        VoiceId v = mixer.play(constant(0.1f, 4410, c.clipRate), group, 1.0f, false);
        // Blocks of one frame are needed to measure within the tolerance of two.
        const int n = framesUntilEnd(v, 1, 20000);
        EXPECT_NEAR(n, c.expectedFrames, 2) << c.clipRate << " Hz at pitch " << c.pitch;
    }
}

TEST_F(MixerFixture, PitchTwoDoublesTheFrequency) {
    mixer.setGroupPitch(group, 2.0f);
    mixer.play(sine(441, 1.0, 0.5f), group, 1.0f, false);
    auto l = render(4410);
    // A sine crosses zero twice per cycle. The 4410 frames are 0.1 s, so 882 Hz gives about 176
    // crossings; one crossing more or less shifts the result by 5 Hz, and the tolerance allows
    // three.
    int crossings = 0;
    for (std::size_t i = 1; i < l.size(); ++i) crossings += (l[i - 1] < 0) != (l[i] < 0);
    EXPECT_NEAR(crossings / 2.0 / 0.1, 882.0, 15.0);  // cycles per second
}

TEST_F(MixerFixture, GlobalPauseSilencesAndHoldsThePosition) {
    VoiceId v = mixer.play(constant(0.3f, 44100), group, 1.0f, false);
    render(441);
    const double before = mixer.position(v);
    mixer.setPaused(true);
    // Exact zeros: a paused mixer still has to fill the buffer.
    for (float s : render(441)) EXPECT_EQ(s, 0.0f);
    // Pausing is not stopping: the voice keeps its slot and its position.
    EXPECT_TRUE(mixer.isPlaying(v));
    EXPECT_DOUBLE_EQ(mixer.position(v), before);
    mixer.setPaused(false);
    auto l = render(441);
    EXPECT_NEAR(l[10], 0.3f, 1e-6f);
    // The 441 frames after the pause are 0.01 s; the paused block adds nothing.
    EXPECT_NEAR(mixer.position(v), before + 0.01, 1e-6);
}

TEST_F(MixerFixture, StopFadesWithinOneBlockThenEnds) {
    VoiceId v = mixer.play(constant(0.5f, 44100), group, 1.0f, false);
    // The voice has to be heard first, since one that never sounded gets no fade.
    render(256);
    mixer.stop(v);
    EXPECT_TRUE(mixer.isPlaying(v));  // until the callback has let go
    auto fade = render(256);
    EXPECT_NEAR(fade.front(), 0.5f, 0.01f);
    EXPECT_LT(fade.back(), 0.01f);
    // The level may only fall, with a tiny allowance for rounding.
    for (std::size_t i = 1; i < fade.size(); ++i) EXPECT_LE(fade[i], fade[i - 1] + 1e-6f);
    EXPECT_FALSE(mixer.isPlaying(v));
    for (float s : render(256)) EXPECT_EQ(s, 0.0f);
    // Ending must also give the slot back, not just silence the voice.
    EXPECT_EQ(mixer.voicesInUse(), 0);
}

// With nothing audible yet there is no click to avoid, so the voice gives pure silence instead of
// a fade.
TEST_F(MixerFixture, StopOfAVoiceNeverHeardEndsAtOnce) {
    VoiceId v = mixer.play(constant(0.5f, 44100), group, 1.0f, false);
    mixer.stop(v);
    for (float s : render(64)) EXPECT_EQ(s, 0.0f);
    EXPECT_FALSE(mixer.isPlaying(v));
}

TEST_F(MixerFixture, StopGroupLeavesOtherGroupsPlaying) {
    const int other = mixer.createGroup();
    VoiceId a = mixer.play(constant(0.2f, 44100), group, 1.0f, false);
    VoiceId b = mixer.play(constant(0.2f, 44100), group, 1.0f, false);
    VoiceId c = mixer.play(constant(0.2f, 44100), other, 1.0f, false);
    // One block to make all three voices audible; the block after stopGroup() then carries the
    // fade of the stopped two.
    render(64);
    mixer.stopGroup(group);
    render(64);
    EXPECT_FALSE(mixer.isPlaying(a));
    EXPECT_FALSE(mixer.isPlaying(b));
    EXPECT_TRUE(mixer.isPlaying(c));
}

TEST_F(MixerFixture, LoopingWrapsWithoutAGap) {
    // A ramp clip: looping must continue 0,1,2,…,99,0,1,… with no silent frame between.
    std::vector<float> ramp(100);
    // The ramp starts at 0.001 rather than 0, so a silent frame at the wrap cannot pass for a
    // sample of the clip.
    for (int i = 0; i < 100; ++i) ramp[static_cast<std::size_t>(i)] = 0.001f * static_cast<float>(i + 1);
    VoiceId v = mixer.play(AudioClip::fromFloat("ramp", ramp, 1, 44100), group, 1.0f, true);
    auto l = render(350);
    for (int i = 0; i < 350; ++i) EXPECT_NEAR(l[i], 0.001f * static_cast<float>(i % 100 + 1), 1e-6f) << i;
    EXPECT_TRUE(mixer.isPlaying(v));
    mixer.setLoop(v, false);
    // After 350 frames the voice stands 50 frames into its fourth pass. With looping off it plays
    // the other 50 and ends, and counting in blocks of 10 allows up to 60.
    EXPECT_LE(framesUntilEnd(v, 10, 1000), 60);
}

TEST_F(MixerFixture, VolumeChangesRampAcrossOneBlock) {
    mixer.play(constant(0.5f, 44100), group, 1.0f, false);
    // A first block at full volume gives the ramp its starting point.
    render(100);
    mixer.setGroupVolume(group, 0.0f);
    auto l = render(100);
    // Over 100 frames the gain drops by 0.01 per frame: 0.99 at frame 0, 0.5 at frame 49 and 0 at
    // frame 99, each times the clip's 0.5.
    EXPECT_NEAR(l[0], 0.5f * 0.99f, 1e-3f);  // the first step of the ramp, not a jump to 0
    EXPECT_NEAR(l[49], 0.25f, 0.01f);
    EXPECT_NEAR(l[99], 0.0f, 1e-4f);
}

TEST_F(MixerFixture, SeekAndPositionReportSecondsOfTheClip) {
    // The clip has 44100 frames at 22050 Hz, so it lasts 2 s. The last argument starts it at 0.5
    // s.
    VoiceId v = mixer.play(constant(0.1f, 44100, 22050), group, 1.0f, false, 0.5);
    EXPECT_NEAR(mixer.position(v), 0.5, 1e-9);
    render(4410);  // 0.1 s of output plays 0.1 s of the clip
    EXPECT_NEAR(mixer.position(v), 0.6, 1e-6);
    mixer.seek(v, 1.9);
    render(2205);
    EXPECT_NEAR(mixer.position(v), 1.95, 1e-6);
    render(2205);
    EXPECT_FALSE(mixer.isPlaying(v));  // reached its 2 s end
    // A voice that has ended reports 0, not the place where it stopped.
    EXPECT_EQ(mixer.position(v), 0.0);
}

TEST_F(MixerFixture, VoicesRunOutThenComeBack) {
    Log::clearLines();
    std::vector<VoiceId> ids;
    for (int i = 0; i < Mixer::kMaxVoices; ++i)
        ids.push_back(mixer.play(constant(0.001f, 100), group, 1.0f, false));
    for (auto& id : ids) EXPECT_TRUE(id.valid());
    // With every slot taken, play() hands back an invalid id and logs it; no playing voice is cut
    // off to make room.
    EXPECT_FALSE(mixer.play(constant(0.001f, 100), group, 1.0f, false).valid());
    EXPECT_FALSE(Log::lines().empty());
    render(200);  // all of them end and are collected
    EXPECT_EQ(mixer.voicesInUse(), 0);
    // The old ids must stay dead although their slots are free again.
    for (auto& id : ids) EXPECT_FALSE(mixer.isPlaying(id));
    EXPECT_TRUE(mixer.play(constant(0.001f, 100), group, 1.0f, false).valid());
}

TEST_F(MixerFixture, BadArgumentsAreRefused) {
    EXPECT_FALSE(mixer.play(nullptr, group, 1.0f, false).valid());
    EXPECT_FALSE(mixer.play(constant(0.1f, 10), 17, 1.0f, false).valid());  // a group never created
    EXPECT_FALSE(mixer.play(constant(0.1f, 10), -1, 1.0f, false).valid());
    mixer.setGroupPitch(group, -1.0f);
    // NaN has to be refused as well as negative values; the length checked below shows that
    // neither changed the pitch.
    mixer.setGroupPitch(group, NAN);
    VoiceId v = mixer.play(constant(0.1f, 441), group, 1.0f, false);
    EXPECT_EQ(framesUntilEnd(v, 1, 2000), 441);  // pitch stayed 1
    EXPECT_FALSE(mixer.isPlaying(VoiceId{}));
    mixer.stop(VoiceId{99, 1});  // out of range: nothing happens
}

// Only the second thread renders, while play, stop, volume and collect are called from this one,
// and neither side waits for the other.
TEST(MixerThreads, CommandsFromTheMainThreadWhileTheCallbackRuns) {
    Mixer mixer(44100);
    const int group = mixer.createGroup();
    auto clip = constant(0.01f, 300);
    std::atomic<bool> done{false};
    std::thread audio([&] {
        std::vector<float> buf(2 * 128);
        while (!done.load()) mixer.render(buf.data(), 128);
    });
    for (int i = 0; i < 20000; ++i) {
        // Every third voice loops and every second one is stopped, so those at i = 3, 9, 15 and so
        // on loop until stopGroup() ends them.
        VoiceId v = mixer.play(clip, group, 1.0f, i % 3 == 0);
        if (i % 2 == 0) mixer.stop(v);
        mixer.collect();
        if (i % 100 == 0) mixer.setGroupVolume(group, (i % 200) ? 0.5f : 1.0f);
    }
    mixer.stopGroup(group);
    // Let the callback drain and finish everything.
    for (int spin = 0; spin < 100000 && mixer.voicesInUse() > 0; ++spin) {
        // Slots come free only when rendering has finished a voice and this thread then collects
        // it, so the audio thread must still be running here. The spin limit turns a stuck voice
        // into a failed check instead of a hang.
        mixer.collect();
        std::this_thread::yield();
    }
    done = true;
    // The thread uses mixer and done by reference, so it has to finish before they go out of
    // scope.
    audio.join();
    mixer.collect();
    EXPECT_EQ(mixer.voicesInUse(), 0);
}

}  // namespace
