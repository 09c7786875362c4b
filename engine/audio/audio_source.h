// SPDX-License-Identifier: MIT
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/core/component.h"

namespace engine {

class AudioDevice;

/// A player on an object: one clip of its own (play, stop, pause, loop, position) plus any number
/// of overlapping one-shots. Volume and pitch apply to both, also while they play, so fading the
/// source fades its one-shots too. Disabling the component stops everything it plays.
/// Without an AudioDevice system the source keeps its settings and plays nothing.
class AudioSource : public Component {
  public:
    AudioSource() = default;
    ~AudioSource() override;

    const ClipPtr& clip() const { return clip_; }
    /// Giving a different clip stops the current one (the new one starts with play()).
    void setClip(ClipPtr clip);

    float volume() const { return volume_; }
    /// 0..1; values outside are clamped.
    void setVolume(float volume);
    float pitch() const { return pitch_; }
    /// Playback speed, 0.05..4 (also changes the pitch). Zero, negative or non-finite values are
    /// refused with a warning and the pitch stays.
    void setPitch(float pitch);
    bool loop() const { return loop_; }
    void setLoop(bool loop);

    /// Starts the clip from the beginning (restarts it when it plays). An inactive source
    /// refuses with a warning.
    void play();
    /// Stops the clip and every one-shot of this source.
    void stop();
    /// Holds the clip and the one-shots where they are; unPause() goes on from there.
    void pause();
    void unPause();
    /// The clip plays (not paused by pause(); the global pause does not count).
    bool isPlaying() const;
    /// Position in the clip in seconds (0 when it does not play).
    double time() const;
    void setTime(double seconds);

    /// Plays `clip` once over whatever this source plays, at `volumeScale` (0..1) times the volume.
    void playOneShot(ClipPtr clip, float volumeScale = 1.0f);

    void onDisable() override;

  private:
    Mixer* mixer() const;
    bool ensureGroup();
    void applyGroup();

    ClipPtr clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool paused_ = false;
    int group_ = -1;
    VoiceId voice_;
};

}  // namespace engine
