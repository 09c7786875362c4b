// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/weak_ref.h"
#include "toolkit/singletons/singleton_component.h"

namespace engine {
class AudioSource;
class ClipLibrary;
}  // namespace engine

namespace toolkit {

/// The game's one place for sound: background music with a short cross-fade and an automatic
/// change of track after each track's length, and effects by name with a guard that drops a
/// second play of the same name within one 50 ms window (a burst of coins plays one sound).
/// The music and sound switches of the progress record turn each side on or off; the "IsMute"
/// preference pauses all output. Lives on the persistent services object of the first scene.
class AudioManager : public SingletonComponent<AudioManager> {
  public:
    static constexpr const char* kTypeName = "AudioManager";
    static constexpr const char* kMuteKey = "IsMute";

    /// An effect: one of its clips is chosen at random each time it plays.
    struct Sound {
        std::string name;
        std::vector<engine::ClipPtr> clips;
    };
    /// A music track. A null clip is read from the audio device's clip library by name when the
    /// track is first played, so that start-up does not read long tracks it may never play.
    struct MusicTrack {
        std::string name;
        engine::ClipPtr track;
    };

    engine::WeakRef<engine::AudioSource> music;
    engine::WeakRef<engine::AudioSource> sfx;
    float musicVolume = 0.0f;
    float sfxVolume = 0.0f;
    std::vector<MusicTrack> tracks;
    std::vector<Sound> sounds;
    /// Effect names played in the current window, and the window's length in unscaled seconds.
    static std::vector<std::string> mixBuffer;
    static float mixBufferClearDelay;
    float music_volume_max = 0.3f;
    std::optional<std::string> currentTrack;
    int idMusic = 0;

    static constexpr float kFadeSeconds = 0.3f;
    /// Seconds of game time before the timer changes the track, by background track number.
    static double TrackLength(int id);

    /// The catalogue from the generated clips: every name of the library as an effect with all
    /// its variants, except "BG0"–"BG3", which become the music tracks.
    static void FillCatalogue(const engine::ClipLibrary& library, std::vector<Sound>& sounds,
                              std::vector<MusicTrack>& tracks);

    static bool IsMute();
    static void SetIsMute(bool muted);

    void Shot(const std::string& clip);
    void ShotPitch(const std::string& clip, float pitch);
    /// Cross-fades to the named track; with none, to a random background track. The timer of
    /// the track playing so far is dropped: only the newest track's length counts.
    void PlayMusic(std::optional<std::string> trackName = std::nullopt);
    void MusicOn();
    void EffectOn();
    void ChangeMusicVolume(float v);
    void ChangeSFXVolume(float v);
    /// The player's music and effect volumes (0–1) from the options, applied over the switches:
    /// a switch turns a side off, the volume sets how loud it is when on.
    void SetPlayerVolumes(float musicLevel, float effectsLevel);
    /// Pauses or resumes every sound of the game, and remembers the choice.
    void Mute(bool value);
    const Sound* GetSoundByName(std::string_view name) const;
    /// Applies the settings and the mute and starts the window routine (the first frame does
    /// this after loading the progress record).
    void Init();

    void onCreate() override;
    void onStart() override;
    /// Stops the window routine with the others; the next Init starts it again.
    void onDisable() override;

  private:
    bool guard(const std::string& clip, const Sound*& entry);
    engine::Routine window();
    engine::Routine crossFade(engine::ClipPtr clip);
    engine::Routine trackTimer();
    void setMusicLevel(float level);
    engine::ClipPtr resolveTrack(MusicTrack& t) const;

    float playerMusic_ = 1.0f, playerEffects_ = 1.0f;
    engine::RoutineId timer_ = 0;
    engine::RoutineId window_ = 0;
};

}  // namespace toolkit
