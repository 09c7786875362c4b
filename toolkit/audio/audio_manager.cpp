// SPDX-License-Identifier: MIT
#include "toolkit/audio/audio_manager.h"

#include <algorithm>

#include "adapters/settings/settings.h"
#include "adapters/storage/preference_store.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_library.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "toolkit/save/save_game_manager.h"
#include "toolkit/singletons/provided.h"
#include "toolkit/singletons/record_view.h"

namespace toolkit {

// Plays music and effects through two audio sources on one object. onStart loads the progress
// record and then calls Init, which sets the volumes and the mute and starts the window routine.
// Shot and ShotPitch first pass guard, which looks the name up and checks it against the shared
// mixBuffer. PlayMusic starts crossFade, which starts trackTimer once the new track is up, and the
// timer calls PlayMusic again for a random track.
std::vector<std::string> AudioManager::mixBuffer;
float AudioManager::mixBufferClearDelay = 0.05f;

namespace {
// Needs exactly three characters: "BG2" passes, while "BG4" and "BG10" count as ordinary effects.
bool isBackgroundTrack(std::string_view name) {
    return name.size() == 3 && name.substr(0, 2) == "BG" && name[2] >= '0' && name[2] <= '3';
}
}  // namespace

double AudioManager::TrackLength(int id) {
    switch (id) {
        case 0:
            return 71.0;
        case 1:
            return 77.0;
        case 2:
            return 88.0;
        case 3:
            return 70.0;
        default:
            // A negative length tells trackTimer to end without changing the track.
            return -1.0;
    }
}

// Appends to both lists, so entries already in them stay. Tracks get a null clip here and
// resolveTrack fills it in later.
void AudioManager::FillCatalogue(const engine::ClipLibrary& library, std::vector<Sound>& sounds,
                                 std::vector<MusicTrack>& tracks) {
    for (const std::string& name : library.names()) {
        if (isBackgroundTrack(name))
            tracks.push_back({name, nullptr});
        else
            sounds.push_back({name, library.variants(name)});
    }
}

bool AudioManager::IsMute() {
    // A preference that was never stored reads as 0, so the game starts with sound.
    return adapters::PreferenceStore::instance().getInt(kMuteKey, 0) == 1;
}

void AudioManager::SetIsMute(bool muted) {
    adapters::PreferenceStore::instance().setInt(kMuteKey, muted ? 1 : 0);
}

void AudioManager::onCreate() {
    engine::Object& o = object();
    // The lookup runs before the music source is added, otherwise it could return that one and
    // both sides would share a source. Two sources keep effect pitch and volume away from the
    // music.
    sfx = o.getComponent<engine::AudioSource>();
    if (!sfx) sfx = &o.addComponent<engine::AudioSource>();
    music = &o.addComponent<engine::AudioSource>();
    SingletonComponent<AudioManager>::onCreate();
}

void AudioManager::onStart() {
    if (RecordView* record = Provided<RecordView>::get()) {
        record->RegisterSaveData();
    } else {
        engine::Log::error("AudioManager: no Gamedata, the progress record is not registered");
    }
    SaveGameManager::I().Load(true, true, true);
    // Must follow the load, because MusicOn and EffectOn read the switches from the record.
    Init();
}

void AudioManager::Init() {
    // The comma joins both assignments into one statement, so both depend on the if. Without
    // settings the volumes keep their current values, 1 at first.
    if (auto* settings = engine().system<adapters::Settings>())
        playerMusic_ = static_cast<float>(settings->musicVolume()),
        playerEffects_ = static_cast<float>(settings->effectsVolume());
    // These two come after the player volumes are read, since both multiply them in.
    MusicOn();
    EffectOn();
    if (auto* device = engine().system<engine::AudioDevice>()) device->setPaused(IsMute());
    // A second Init applies the settings again but keeps the one window.
    if (window_ == 0) window_ = startRoutine(window());
}

void AudioManager::onDisable() {
    stopAllRoutines();
    // Init starts a window routine only when this id is 0, so it has to be cleared along with the
    // routines.
    window_ = 0;
    timer_ = 0;
}

engine::Routine AudioManager::window() {
    float total = 0.0f;
    for (;;) {
        co_await engine::nextFrame();
        // The test comes before the frame's time is added. With frames of 0.02 s the total reaches
        // 0.06 after three frames, and the buffer is cleared on the fourth. The window is shared
        // by all names and does not restart when one is played.
        if (total >= mixBufferClearDelay) {
            mixBuffer.clear();
            total = 0.0f;
        }
        total += engine().time().unscaledDeltaTime();
    }
}

const AudioManager::Sound* AudioManager::GetSoundByName(std::string_view name) const {
    for (const Sound& s : sounds)
        if (s.name == name) return &s;
    return nullptr;
}

// Returns true only when the effect may play, and then entry is set and has at least one clip.
// Unknown names and names without clips are refused before they are recorded, so they never enter
// the window.
bool AudioManager::guard(const std::string& clip, const Sound*& entry) {
    entry = GetSoundByName(clip);
    if (!entry || entry->clips.empty()) return false;
    if (std::find(mixBuffer.begin(), mixBuffer.end(), clip) != mixBuffer.end()) return false;
    mixBuffer.push_back(clip);
    return true;
}

void AudioManager::Shot(const std::string& clip) {
    const Sound* s = nullptr;
    if (!guard(clip, s)) return;
    engine::AudioSource* src = sfx.get();
    if (!src) return;
    // ShotPitch leaves its pitch on the shared source, so a plain shot has to set it back.
    src->setPitch(1.0f);
    const int n = static_cast<int>(s->clips.size());
    // The upper bound is excluded: with 3 clips the index is 0, 1 or 2. The guard has already
    // ruled out an empty list.
    src->playOneShot(s->clips[static_cast<std::size_t>(engine().random().intExclusive(0, n))]);
}

void AudioManager::ShotPitch(const std::string& clip, float pitch) {
    const Sound* s = nullptr;
    if (!guard(clip, s)) return;
    engine::AudioSource* src = sfx.get();
    if (!src) return;
    src->setPitch(pitch);
    src->playOneShot(s->clips.front());
}

void AudioManager::MusicOn() {
    const RecordView* record = Provided<RecordView>::get();
    // With no record the music is silent, the same as with its switch off.
    ChangeMusicVolume(record && record->Music() ? 1.0f : 0.0f);
}

void AudioManager::EffectOn() {
    const RecordView* record = Provided<RecordView>::get();
    ChangeSFXVolume(record && record->Sound() ? 1.0f : 0.0f);
}

void AudioManager::ChangeMusicVolume(float v) {
    musicVolume = v;
    setMusicLevel(music_volume_max * v);
}

void AudioManager::ChangeSFXVolume(float v) {
    sfxVolume = v;
    if (engine::AudioSource* s = sfx.get()) s->setVolume(v * playerEffects_);
}

void AudioManager::Mute(bool value) {
    if (auto* device = engine().system<engine::AudioDevice>()) device->setPaused(value);
    SetIsMute(value);
}

void AudioManager::setMusicLevel(float level) {
    // Switches and fades both pass through here, so the player's volume also holds during a fade.
    // Switch on, maximum 0.3 and player volume 0.5 give 0.3 * 0.5 = 0.15.
    if (engine::AudioSource* m = music.get()) m->setVolume(level * playerMusic_);
}

void AudioManager::SetPlayerVolumes(float musicLevel, float effectsLevel) {
    playerMusic_ = std::clamp(musicLevel, 0.0f, 1.0f);
    playerEffects_ = std::clamp(effectsLevel, 0.0f, 1.0f);
    // Reuses the stored switch levels, so a side that is switched off stays at 0 whatever the
    // player chooses.
    setMusicLevel(music_volume_max * musicVolume);
    ChangeSFXVolume(sfxVolume);
}

engine::ClipPtr AudioManager::resolveTrack(MusicTrack& t) const {
    // The clip found is kept in the track entry, so later plays skip the library. If none was
    // found, the next play tries again.
    if (!t.track)
        if (auto* device = engine().system<engine::AudioDevice>()) t.track = device->clips().clip(t.name);
    return t.track;
}

void AudioManager::PlayMusic(std::optional<std::string> trackName) {
    if (!trackName) {
        // trackTimer reads idMusic to find how long this track may run.
        idMusic = engine().random().intInclusive(0, 3);
        trackName = "BG" + std::to_string(idMusic);
    }
    if (!trackName->empty()) currentTrack = *trackName;
    // A timer left from the previous track would otherwise cut the new one short.
    if (timer_ != 0) {
        stopRoutine(timer_);
        timer_ = 0;
    }
    engine::ClipPtr clip;
    // Searches from the back, so the last of several tracks with one name wins. An unknown name
    // leaves the clip null, and crossFade then fades out the old track and stops.
    for (auto it = tracks.rbegin(); it != tracks.rend(); ++it)
        if (it->name == *trackName) {
            clip = resolveTrack(*it);
            break;
        }
    startRoutine(crossFade(std::move(clip)));
}

engine::Routine AudioManager::crossFade(engine::ClipPtr clip) {
    float t = kFadeSeconds;
    if (engine::AudioSource* m = music.get(); m && m->clip()) {
        while (t > 0.0f) {
            setMusicLevel(musicVolume * t * music_volume_max);
            // Unscaled time lets the fade go on while game time stands still.
            t -= engine().time().unscaledDeltaTime();
            co_await engine::nextFrame();
        }
    }
    // Fetched again because the source may have been destroyed while the routine waited between
    // frames.
    engine::AudioSource* m = music.get();
    if (!m) co_return;
    // The same track picked again restarts from its beginning.
    if (m->clip() == clip) m->stop();
    m->setClip(clip);
    if (!clip) {
        m->stop();
        co_return;
    }
    t = 0.0f;
    if (!m->isPlaying()) m->play();
    while (t < kFadeSeconds) {
        setMusicLevel(t * musicVolume * music_volume_max);
        t += engine().time().unscaledDeltaTime();
        co_await engine::nextFrame();
    }
    setMusicLevel(musicVolume * music_volume_max);
    if (engine::AudioSource* src = music.get()) src->setLoop(true);
    // The length counts from the end of the fade-in: track 0 changes 71 s after this point.
    timer_ = startRoutine(trackTimer());
}

engine::Routine AudioManager::trackTimer() {
    const double seconds = TrackLength(idMusic);
    if (seconds < 0.0) co_return;
    co_await engine::wait(seconds);
    // Cleared first, so that PlayMusic does not try to stop the very routine that is calling it.
    timer_ = 0;
    PlayMusic(std::nullopt);
}

}  // namespace toolkit
