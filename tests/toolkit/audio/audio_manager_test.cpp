// SPDX-License-Identifier: MIT
#include "toolkit/audio/audio_manager.h"

#include "tests/toolkit/game_fixture.h"
#include "toolkit/audio/audio_iteam.h"

using testsupport::GameFixture;
using toolkit::AudioManager;

namespace {

// Exercises the audio manager on the game fixture: guarded one-shot sounds, the mute preference,
// music cross-fades and the timer that changes the track. The tests call the manager, move game
// time on with e.frame() and e.run(), and then read volumes, clips and the number of voices.
// Switches set through gd reach the sources once EffectOn or MusicOn is called.
struct Audio : GameFixture {};

struct MutedAtStart : GameFixture {
    // The preference must be stored before the first frame, since the test expects the device to
    // be paused already, without a call to Mute.
    void beforeFirstFrame() override { adapters::PreferenceStore::instance().setInt("IsMute", 1); }
};

}  // namespace

TEST_F(Audio, FirstFrameLoadsTheRecordAndAppliesItsSwitches) {
    ASSERT_NE(gd, nullptr);
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(engine::Log::count(engine::Log::Level::Info, "All Data Loaded!!!"), 1);
    EXPECT_TRUE(gd->Music());
    EXPECT_FLOAT_EQ(audio->musicVolume, 1.0f);
    EXPECT_FLOAT_EQ(audio->sfxVolume, 1.0f);
    // The music source's full level is 0.3 even though musicVolume is 1.
    EXPECT_FLOAT_EQ(music().volume(), 0.3f);
    // Effects and music have separate sources, so a change to the volume or pitch of one leaves
    // the other alone.
    EXPECT_NE(audio->sfx.get(), audio->music.get());
    EXPECT_FALSE(device->paused());
    gd->SetSound(false);
    audio->EffectOn();
    EXPECT_FLOAT_EQ(audio->sfx->volume(), 0.0f);
}

TEST_F(Audio, TheGuardDropsARepeatOfTheSameNameWithinFiftyMilliseconds) {
    audio->Shot("coinInstance");
    audio->Shot("coinInstance");
    EXPECT_EQ(voices(), 1);
    audio->Shot("jump");  // the guard is per name
    EXPECT_EQ(voices(), 2);
    e.frame();
    audio->Shot("coinInstance");  // 1/60 s later: still the same window
    EXPECT_EQ(voices(), 2);
    // Now the window is over and the same name sounds again. The earlier voices still count, so
    // the expected figure climbs from 2 to 3.
    e.run(0.15);
    audio->Shot("coinInstance");
    EXPECT_EQ(voices(), 3);
    audio->ShotPitch("coinInstance", 1.5f);  // same guard
    EXPECT_EQ(voices(), 3);
}

TEST_F(Audio, UnknownNamesAndEntriesWithoutClipsPlayNothing) {
    audio->Shot("nothing");
    audio->Shot("silent");
    audio->Shot("Button");  // names are case-sensitive
    EXPECT_EQ(voices(), 0);
    EXPECT_TRUE(AudioManager::mixBuffer.empty());
    ASSERT_NE(audio->GetSoundByName("jump"), nullptr);
    EXPECT_EQ(audio->GetSoundByName("nothing"), nullptr);
}

TEST_F(Audio, ShotPitchSetsThePitchAndShotPutsItBack) {
    audio->ShotPitch("jump", 1.5f);
    EXPECT_FLOAT_EQ(audio->sfx->pitch(), 1.5f);
    // The pitch sits on the shared sfx source, so Shot has to set it back to 1; otherwise this
    // sound would play at the 1.5 left by the call before.
    audio->Shot("button");
    EXPECT_FLOAT_EQ(audio->sfx->pitch(), 1.0f);
}

TEST_F(MutedAtStart, TheMutePreferenceSilencesEverythingWhateverTheSwitches) {
    EXPECT_TRUE(AudioManager::IsMute());
    EXPECT_TRUE(device->paused());
    audio->PlayMusic("BG0");
    e.run(0.5);
    audio->Shot("button");
    EXPECT_EQ(loudness(), 0.0f);
    audio->Mute(false);
    // No new play call is needed: the track was started while muted and becomes audible as soon as
    // the mute is lifted.
    EXPECT_GT(loudness(), 0.01f);
    EXPECT_EQ(adapters::PreferenceStore::instance().getInt("IsMute"), 0);
    audio->Mute(true);
    EXPECT_EQ(loudness(), 0.0f);
    EXPECT_TRUE(AudioManager::IsMute());
}

TEST_F(Audio, TheFirstTrackFadesInAtOnceFromZeroToTheFullLevel) {
    audio->PlayMusic("BG0");
    EXPECT_EQ(music().clip(), audio->tracks[0].track);  // no fade-out: no clip before
    EXPECT_TRUE(music().isPlaying());
    EXPECT_FALSE(music().loop());
    EXPECT_FLOAT_EQ(music().volume(), 0.0f);
    e.run(0.15);
    // After 0.15 s the level is about 0.15 * 0.3 = 0.045, far below half of the full 0.3, which is
    // expected once 0.35 s have passed. The tolerance leaves room for frame steps. Looping is also
    // off during the fade and on after it.
    EXPECT_NEAR(music().volume(), 0.15f * 0.3f, 0.006f);
    e.run(0.2);
    EXPECT_FLOAT_EQ(music().volume(), 0.3f);
    EXPECT_TRUE(music().loop());
    EXPECT_EQ(audio->currentTrack, "BG0");
}

TEST_F(Audio, ALaterTrackFadesOutFromThirtyPercentBeforeTheNewOneFadesIn) {
    audio->PlayMusic("BG0");
    e.run(0.5);
    audio->PlayMusic("BG1");
    // The fade-out begins at 0.3 * 0.3 = 0.09, so the level drops from 0.3 at the call itself, and
    // is near 0.045 after 0.15 s. The old clip stays on the source until the fade-out ends.
    EXPECT_NEAR(music().volume(), 0.3f * 0.3f, 1e-5f);
    EXPECT_EQ(music().clip(), audio->tracks[0].track);
    e.run(0.15);
    EXPECT_NEAR(music().volume(), 0.15f * 0.3f, 0.006f);
    EXPECT_EQ(music().clip(), audio->tracks[0].track);
    e.run(0.2);
    EXPECT_EQ(music().clip(), audio->tracks[1].track);
    e.run(0.4);
    EXPECT_FLOAT_EQ(music().volume(), 0.3f);
}

TEST_F(Audio, WithMusicOffTheCrossFadesKeepTheMusicSilent) {
    gd->SetMusic(false);
    audio->MusicOn();
    audio->PlayMusic("BG0");
    float loudest = 0.0f;
    // Sampling after each frame catches a short peak inside a fade, which a single reading at the
    // end would miss. Sixty frames of 1/60 s make one second, longer than a fade.
    for (int i = 0; i < 60; ++i) e.frame(), loudest = std::max(loudest, music().volume());
    audio->PlayMusic(std::nullopt);
    for (int i = 0; i < 60; ++i) e.frame(), loudest = std::max(loudest, music().volume());
    EXPECT_EQ(loudest, 0.0f);
    // The silence comes from the volume alone. The source keeps playing, so switching music back
    // on restores 0.3 without another PlayMusic call.
    EXPECT_TRUE(music().isPlaying());
    gd->SetMusic(true);
    audio->MusicOn();
    EXPECT_FLOAT_EQ(music().volume(), 0.3f);
}

TEST_F(Audio, AnUnknownTrackFadesTheMusicOutAndStopsIt) {
    audio->PlayMusic("BG2");
    e.run(0.5);
    audio->PlayMusic("Nope");
    e.run(0.5);
    EXPECT_EQ(music().clip(), nullptr);
    EXPECT_FALSE(music().isPlaying());
    // The requested name is stored even though no clip was found for it.
    EXPECT_EQ(audio->currentTrack, "Nope");
    // 100 s is longer than the longest track wait tested below, 88 s, so a running timer would
    // have fired.
    e.run(100.0);  // no track-change timer either
    EXPECT_EQ(music().clip(), nullptr);
}

// The timer waits the length of the last randomly chosen background track, in game time.
struct TrackTimer : GameFixture, testing::WithParamInterface<std::pair<int, double>> {};

TEST_P(TrackTimer, ChangesTrackAfterTheLengthOfTheLastRandomPick) {
    const auto [idMusic, seconds] = GetParam();
    audio->idMusic = idMusic;
    audio->PlayMusic("Theme");  // by name: the timer keeps the last random number
    e.run(0.3);                 // the fade-in; then the timer starts
    // The checks sit 0.2 s on either side of the due time. For 71 s the timer is due about 71.3 s
    // after the call; the first check comes at 71.1 s and the second at 71.5 s.
    e.run(seconds - 0.2);
    EXPECT_EQ(audio->currentTrack, "Theme");
    e.run(0.4);
    EXPECT_EQ(audio->currentTrack, "BG" + std::to_string(audio->idMusic));
    // The name changes at once but the clip only after the fade-out, hence the extra wait before
    // comparing clips.
    e.run(0.7);
    EXPECT_EQ(music().clip(), audio->tracks[static_cast<std::size_t>(audio->idMusic)].track);
}

// Each pair is a background track number and the wait in seconds expected for it.
INSTANTIATE_TEST_SUITE_P(Lengths, TrackTimer,
                         testing::Values(std::pair{0, 71.0}, std::pair{1, 77.0}, std::pair{2, 88.0},
                                         std::pair{3, 70.0}));

TEST_F(Audio, TheTrackTimerStopsWhileTheGameIsPaused) {
    audio->idMusic = 3;
    audio->PlayMusic("Theme");
    e.run(1.0);
    e.time().setTimeScale(0.0f);
    // One second has already covered the fade-in and started the timer. 100 s at time scale zero
    // exceed the 70 s wait, so a timer on unscaled time would change the track here.
    e.run(100.0);
    EXPECT_EQ(audio->currentTrack, "Theme");
    e.time().setTimeScale(1.0f);
    // About 0.7 s of the wait passed before the pause, so 70 more seconds are enough to finish it.
    e.run(70.0);
    EXPECT_NE(audio->currentTrack, "Theme");
}

TEST_F(Audio, TheCatalogueComesFromTheGeneratedNames) {
    engine::ClipLibrary lib;
    lib.add("jump", testsupport::tone("jump_1"));
    lib.add("jump", testsupport::tone("jump_2"));
    lib.add("win", testsupport::tone("win"));
    lib.add("BG3", testsupport::tone("BG3"));
    std::vector<AudioManager::Sound> sounds;
    std::vector<AudioManager::MusicTrack> tracks;
    // Clips under one name form a single sound with several clips, while BG3 goes to the tracks
    // and not to the sounds: four clips give two sounds and one track.
    AudioManager::FillCatalogue(lib, sounds, tracks);
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0].name, "jump");
    EXPECT_EQ(sounds[0].clips.size(), 2u);
    ASSERT_EQ(tracks.size(), 1u);
    EXPECT_EQ(tracks[0].name, "BG3");
    EXPECT_EQ(tracks[0].track, nullptr);  // read when first played
}

TEST_F(Audio, AnAnimatedItemPlaysOnlyWhileItIsSeen) {
    auto& item = e.scenes().active().createObject("torch").addComponent<toolkit::AudioIteam>();
    item.audioName = "jump";
    item.PlayAudio();
    EXPECT_EQ(voices(), 0);
    item.onBecameVisible();  // as the visibility service raises it
    item.PlayAudio();
    EXPECT_EQ(voices(), 1);
    item.onBecameInvisible();
    // Moves past the 50 ms repeat guard, so that the unchanged count below is due to the item
    // being out of sight and not to the guard.
    e.run(0.1);
    item.PlayAudio();
    EXPECT_EQ(voices(), 1);
}
