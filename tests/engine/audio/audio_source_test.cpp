// SPDX-License-Identifier: MIT
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "tests/support/allocation_counter.h"

using namespace engine;

namespace {

// Tests audio sources by listening to the numbers they produce. Clips hold one constant sample
// value, so the mixed output is plain arithmetic on clip values and volumes, and frame counts at
// 44100 Hz give exact times. The fixture runs the device in manual mode, where sound advances only
// when a test mixes, and puts two sources on one object. Later tests cover the virtual mode driven
// by engine frames, a driver that cannot be opened, SDL's dummy driver and an engine with no audio
// device.
ClipPtr constant(float v, double seconds, int channels = 1) {
    const auto n = static_cast<std::size_t>(seconds * 44100) * static_cast<std::size_t>(channels);
    return AudioClip::fromFloat("c", std::vector<float>(n, v), channels, 44100);
}

struct SourceFixture : testing::Test {
    Engine engine;
    AudioDevice* device = nullptr;
    AudioSource* music = nullptr;
    AudioSource* sfx = nullptr;
    std::vector<float> buf;

    void SetUp() override {
        engine.time().setDeterministic(true);
        device = &engine.addSystem<AudioDevice>(AudioDeviceSettings{AudioDeviceSettings::Mode::Manual});
        engine.scenes().setBuildList({{"A", nullptr}});
        engine.scenes().loadNow(0);
        // Both sources share this object, so disabling or destroying it through one of them
        // affects the other too.
        Object& o = engine.scenes().active().createObject("AudioManager");
        sfx = &o.addComponent<AudioSource>();
        music = &o.addComponent<AudioSource>();
    }
    // Mixes `frames` and returns the left channel's value at the last frame.
    float mix(int frames) {
        // Output is interleaved stereo, two floats per frame, which puts the last frame's left
        // value second from the end.
        buf.assign(static_cast<std::size_t>(frames) * 2, 0.0f);
        device->mix(buf.data(), frames);
        return buf[buf.size() - 2];
    }
};

TEST_F(SourceFixture, PlayRunsToTheEndAndReportsItsTime) {
    music->setClip(constant(0.2f, 0.5));
    music->play();
    EXPECT_TRUE(music->isPlaying());
    // 4410 frames are 0.1 s, so the time read next must be 0.1.
    EXPECT_NEAR(mix(4410), 0.2f, 1e-6f);
    EXPECT_NEAR(music->time(), 0.1, 1e-6);
    // Brings the total to 0.6 s, past the end of the 0.5 s clip; a finished source reports time 0
    // again.
    mix(22050);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(music->time(), 0.0);
}

TEST_F(SourceFixture, LoopTurnedOnWhilePlayingKeepsItGoing) {
    music->setClip(constant(0.2f, 0.05));
    music->play();
    mix(441);
    music->setLoop(true);
    // One second, twenty times the clip's 2205 frames, so it can only still be playing if the late
    // loop setting was taken up.
    mix(44100);
    EXPECT_TRUE(music->isPlaying());
    music->stop();
    mix(512);
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(SourceFixture, OneShotsOverlapEachOtherAndTheClipUnderTheSourceVolume) {
    sfx->setVolume(0.5f);
    sfx->setClip(constant(0.1f, 1.0));
    sfx->play();
    sfx->playOneShot(constant(0.2f, 0.2), 1.0f);
    sfx->playOneShot(constant(0.2f, 0.2), 0.5f);
    // The source volume scales all three: 0.5 * (0.1 + 0.2 * 1.0 + 0.2 * 0.5) = 0.2.
    EXPECT_NEAR(mix(441), 0.5f * (0.1f + 0.2f + 0.1f), 1e-5f);
    // 8820 frames are the full 0.2 s of the one-shots.
    mix(8820);  // the one-shots are over, the clip goes on
    EXPECT_NEAR(mix(10), 0.05f, 1e-5f);
    EXPECT_TRUE(sfx->isPlaying());
}

TEST_F(SourceFixture, TwoSourcesMixWithTheirOwnVolumes) {
    music->setVolume(0.3f);
    music->setClip(constant(0.5f, 1.0));
    music->play();
    sfx->playOneShot(constant(0.4f, 1.0));
    // The music gives 0.3 * 0.5 = 0.15, and the effect keeps its 0.4 because the other source's
    // volume does not touch it.
    EXPECT_NEAR(mix(100), 0.15f + 0.4f, 1e-5f);
}

TEST_F(SourceFixture, StopEndsTheClipAndTheOneShots) {
    sfx->setClip(constant(0.1f, 1.0));
    sfx->play();
    sfx->playOneShot(constant(0.2f, 1.0));
    mix(100);
    sfx->stop();
    EXPECT_FALSE(sfx->isPlaying());
    // Silence is asserted only after these frames, so a short tail right after the stop is
    // allowed.
    mix(256);
    EXPECT_EQ(mix(64), 0.0f);
    // Silence alone is not enough: the voices must be free for other sounds as well.
    EXPECT_EQ(device->mixer().voicesInUse(), 0);
}

TEST_F(SourceFixture, PitchChangesLengthAndRefusesNonsense) {
    Log::clearLines();
    music->setPitch(0.0f);
    music->setPitch(-2.0f);
    EXPECT_FLOAT_EQ(music->pitch(), 1.0f);
    EXPECT_EQ(Log::count(Log::Level::Warning, "AudioSource: pitch must be above 0"), 2);
    music->setPitch(2.0f);
    music->setClip(constant(0.2f, 0.1));
    music->play();
    // Five frames short of the 2205 at which the clip ends.
    mix(2200);
    EXPECT_TRUE(music->isPlaying());
    mix(20);
    EXPECT_FALSE(music->isPlaying());  // 0.1 s at double speed is 2205 frames
}

TEST_F(SourceFixture, PauseHoldsTheSourceAndGlobalPauseSilencesEverything) {
    music->setClip(constant(0.2f, 1.0));
    music->play();
    sfx->playOneShot(constant(0.3f, 1.0));
    mix(441);
    music->pause();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_NEAR(mix(441), 0.3f, 1e-6f);  // only the other source
    music->unPause();
    // Still 441 frames in: the 441 mixed during the pause did not move the clip on.
    EXPECT_NEAR(music->time(), 0.01, 1e-6);
    device->setPaused(true);
    EXPECT_EQ(mix(441), 0.0f);
    // Unlike a source's own pause, the global one leaves isPlaying() true.
    EXPECT_TRUE(music->isPlaying());  // held, not stopped
    device->setPaused(false);
    EXPECT_NEAR(mix(441), 0.5f, 1e-6f);
    // Two audible stretches of 441 frames make 0.02 s; the globally paused stretch does not count.
    EXPECT_NEAR(music->time(), 0.02, 1e-6);
}

TEST_F(SourceFixture, AnotherClipStopsTheCurrentOne) {
    music->setClip(constant(0.2f, 1.0));
    music->play();
    mix(100);
    music->setClip(constant(0.4f, 1.0));
    EXPECT_FALSE(music->isPlaying());
    music->play();
    // Lets the remains of the old clip pass before the level is read, which must then be the new
    // clip's alone.
    mix(600);
    EXPECT_NEAR(mix(10), 0.4f, 1e-6f);
}

TEST_F(SourceFixture, DisablingOrDestroyingTheSourceStopsIt) {
    music->setClip(constant(0.2f, 1.0));
    music->play();
    mix(100);
    music->object().setActive(false);
    mix(512);
    EXPECT_EQ(mix(10), 0.0f);
    music->object().setActive(true);
    music->play();
    EXPECT_GT(mix(100), 0.1f);
    music->object().destroy();
    // Runs a frame after destroy() so that the removal is carried out before the output is
    // checked.
    engine.frame();
    mix(512);
    EXPECT_EQ(mix(10), 0.0f);
    EXPECT_EQ(device->mixer().voicesInUse(), 0);
}

TEST_F(SourceFixture, SteadyPlayingAllocatesNothing) {
    // Frames of a running game: music on, effects fired, the mix rendered, voices collected.
    auto tune = constant(0.1f, 2.0, 2), coin = constant(0.1f, 0.05);
    music->setClip(tune);
    music->setLoop(true);
    music->play();
    // 735 stereo frames are 1/60 s at 44100 Hz. The buffer is sized before counting starts, so the
    // test adds no allocations of its own.
    buf.assign(2 * 735, 0.0f);
    auto frame = [&](int i) {
        sfx->playOneShot(coin, 0.8f);
        // Now and then a second coin in the same frame, so the number of voices in use varies. A
        // coin lasts three frames, so they overlap as well.
        if (i % 7 == 0) sfx->playOneShot(coin, 0.5f);
        music->setVolume(0.3f * static_cast<float>(i % 10) / 10.0f);
        device->mix(buf.data(), 735);
        engine.frame();
    };
    // Whatever grows on first use has to do so here, outside the counted frames.
    for (int i = 0; i < 30; ++i) frame(i);  // warm up
    const auto before = testsupport::allocationCount();
    for (int i = 0; i < 300; ++i) frame(i);
    EXPECT_EQ(testsupport::allocationCount(), before);
    EXPECT_TRUE(music->isPlaying());
}

TEST(AudioDeviceModes, VirtualModeAdvancesWithTheFrames) {
    Engine engine;
    engine.time().setDeterministic(true);
    auto& device = engine.addSystem<AudioDevice>(AudioDeviceSettings{AudioDeviceSettings::Mode::Virtual});
    engine.scenes().setBuildList({{"A", nullptr}});
    engine.scenes().loadNow(0);
    auto& src = engine.scenes().active().createObject("s").addComponent<AudioSource>();
    src.setClip(constant(0.1f, 0.5));
    src.play();
    // Nothing calls mix() here; the engine's frames alone move the clip forward.
    engine.run(0.25);
    EXPECT_NEAR(src.time(), 0.25, 0.001);
    EXPECT_TRUE(src.isPlaying());
    // 0.55 s in total, past the end of the 0.5 s clip, whose voice must then be given back.
    engine.run(0.3);
    EXPECT_FALSE(src.isPlaying());
    EXPECT_EQ(device.mixer().voicesInUse(), 0);
}

TEST(AudioDeviceModes, NoUsableDriverRunsSilentWithoutFailing) {
    // Has to be set before the device is added below, since SDL takes its driver choice from the
    // environment when audio starts.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Log::clearLines();
    {
        // The inner block ends the engine and its device before the variable is removed again.
        Engine engine;
        auto& device = engine.addSystem<AudioDevice>();
        EXPECT_FALSE(device.outputting());
        // No mode was asked for; without a driver the device falls back to the virtual one, so
        // sources still keep time.
        EXPECT_EQ(device.mode(), AudioDeviceSettings::Mode::Virtual);
        EXPECT_EQ(device.driver(), "none");
        engine.frame();
    }
    unsetenv("SDL_AUDIODRIVER");
    bool warned = false;
    for (const auto& l : Log::lines())
        warned |= l.level == Log::Level::Warning && l.text.find("running silent") != std::string::npos;
    EXPECT_TRUE(warned);
}

TEST(AudioDeviceModes, DummyDriverOpensHeadless) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        Engine engine;
        auto& device = engine.addSystem<AudioDevice>();
        // The dummy driver is compiled into SDL; where it is missing the device still runs silent.
        if (device.outputting())
            EXPECT_EQ(device.driver(), "dummy");
        else
            EXPECT_EQ(device.mode(), AudioDeviceSettings::Mode::Virtual);
        std::vector<float> buf(64);
        device.mix(buf.data(), 32);  // the callback owns the mixer: silence, no race
        for (float v : buf) EXPECT_EQ(v, 0.0f);
    }
    unsetenv("SDL_AUDIODRIVER");
}

TEST(AudioSourceWithoutDevice, KeepsItsSettingsAndPlaysNothing) {
    Engine engine;
    engine.scenes().setBuildList({{"A", nullptr}});
    engine.scenes().loadNow(0);
    // No AudioDevice was added to this engine, so the calls below have nothing to play on: they
    // must return quietly and leave the settings readable.
    auto& src = engine.scenes().active().createObject("s").addComponent<AudioSource>();
    src.setVolume(0.4f);
    src.setClip(constant(0.1f, 0.5));
    src.play();
    src.playOneShot(constant(0.1f, 0.5));
    EXPECT_FALSE(src.isPlaying());
    EXPECT_FLOAT_EQ(src.volume(), 0.4f);
}

}  // namespace
