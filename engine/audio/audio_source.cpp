// SPDX-License-Identifier: MIT
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_device.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

// Plays one clip and any one-shots through a mixer group that the source claims when it first
// plays something. Volume, pitch and pause are stored here and pushed to the group by
// applyGroup(), so values set before the group exists take effect once ensureGroup() creates it.
// voice_ tracks just the main clip; one-shots are reached through the group alone. The mixer is
// looked up on each use, and without a device the settings are still stored but nothing plays.
AudioSource::~AudioSource() {
    // Scenes are destroyed before the engine's systems, so the device is still there.
    if (group_ < 0) return;
    if (Engine* e = Engine::current())
        if (auto* d = e->system<AudioDevice>()) d->mixer().releaseGroup(group_);
}

Mixer* AudioSource::mixer() const {
    Engine* e = Engine::current();
    auto* d = e ? e->system<AudioDevice>() : nullptr;
    return d ? &d->mixer() : nullptr;
}

bool AudioSource::ensureGroup() {
    if (group_ >= 0) return true;
    Mixer* m = mixer();
    if (m == nullptr) return false;
    group_ = m->createGroup();
    // A refused request leaves group_ at -1, so the next play tries again.
    if (group_ < 0) return false;
    applyGroup();
    return true;
}

void AudioSource::applyGroup() {
    if (group_ < 0) return;
    if (Mixer* m = mixer()) {
        m->setGroupVolume(group_, volume_);
        m->setGroupPitch(group_, pitch_);
        m->setGroupPaused(group_, paused_);
    }
}

void AudioSource::setClip(ClipPtr clip) {
    if (clip == clip_) return;
    // Stops the clip's own voice and not the group, so one-shots play on across a change of clip.
    if (Mixer* m = mixer(); m && voice_.valid()) m->stop(voice_);
    voice_ = {};
    clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
    if (!std::isfinite(volume)) {
        Log::warning("AudioSource: volume must be a number");
        return;
    }
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    applyGroup();
}

void AudioSource::setPitch(float pitch) {
    if (!std::isfinite(pitch) || pitch <= 0.0f) {
        Log::warning("AudioSource: pitch must be above 0");
        return;
    }
    pitch_ = std::clamp(pitch, 0.05f, 4.0f);
    applyGroup();
}

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    if (Mixer* m = mixer(); m && voice_.valid()) m->setLoop(voice_, loop);
}

void AudioSource::play() {
    if (!isActiveAndEnabled()) {
        Log::warning("AudioSource on \"" + object().name() + "\": cannot play while inactive");
        return;
    }
    if (!clip_ || !ensureGroup()) return;
    Mixer* m = mixer();
    if (voice_.valid()) m->stop(voice_);
    // A paused group would hold the new voice at its start, so the pause is lifted first. This
    // also lets one-shots held by pause() go on.
    paused_ = false;
    applyGroup();
    // The gain is 1 because the group already applies the volume; passing volume_ here would count
    // it twice.
    voice_ = m->play(clip_, group_, 1.0f, loop_);
}

void AudioSource::stop() {
    paused_ = false;
    Mixer* m = mixer();
    if (m == nullptr || group_ < 0) return;
    m->stopGroup(group_);
    voice_ = {};
    applyGroup();
}

void AudioSource::pause() {
    paused_ = true;
    applyGroup();
}

void AudioSource::unPause() {
    paused_ = false;
    applyGroup();
}

bool AudioSource::isPlaying() const {
    const Mixer* m = mixer();
    return m && !paused_ && m->isPlaying(voice_);
}

double AudioSource::time() const {
    const Mixer* m = mixer();
    return m ? m->position(voice_) : 0.0;
}

void AudioSource::setTime(double seconds) {
    if (Mixer* m = mixer()) m->seek(voice_, seconds);
}

void AudioSource::playOneShot(ClipPtr clip, float volumeScale) {
    if (!isActiveAndEnabled()) {
        Log::warning("AudioSource on \"" + object().name() + "\": cannot play while inactive");
        return;
    }
    if (!clip || !ensureGroup()) return;
    if (!std::isfinite(volumeScale)) return;
    // The group volume multiplies this gain: a scale of 0.5 on a source at volume 0.6 sounds at
    // 0.3.
    mixer()->play(std::move(clip), group_, std::clamp(volumeScale, 0.0f, 1.0f), false);
}

void AudioSource::onDisable() {
    stop();
}

}  // namespace engine
