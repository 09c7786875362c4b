// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/audio/spsc_queue.h"

namespace engine {

/// A voice started on the mixer. It stays valid as a name after the voice ends (queries then
/// answer "not playing"); a slot reused by a later voice has a new generation.
struct VoiceId {
    int slot = -1;
    std::uint32_t generation = 0;
    bool valid() const { return slot >= 0; }
};

/// Our own software mixer: a fixed set of voices, each reading a clip with its own gain, resampled
/// (4-point Hermite) for the clip's sample rate and its group's pitch, summed into stereo float.
///
/// Threads: everything except render() is called on the main thread. render() is the audio
/// callback's work and may run on SDL's audio thread; it takes no lock and allocates nothing.
/// Voice starts, stops and seeks travel to it through a lock-free command queue; volumes, pitches
/// and pause flags are atomics read once per block; the callback reports a finished voice and the
/// play position through atomics. A voice's clip is kept alive by the main thread until the
/// callback has reported the voice finished, so memory is never freed on the audio thread.
///
/// Groups stand for audio sources: a group's volume and pitch apply to every voice in it (the
/// source's own clip and its one-shots), so a fade on a source also fades its one-shots.
class Mixer {
  public:
    static constexpr int kMaxVoices = 64;
    static constexpr int kMaxGroups = 32;
    static constexpr int kChannels = 2;  ///< the output is always interleaved stereo

    explicit Mixer(int outputRate = 44100);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    int outputRate() const { return outputRate_; }
    /// Only while nothing plays (when the device tells its real rate).
    void setOutputRate(int rate);

    /// A new group with volume 1 and pitch 1, or -1 when all are in use.
    int createGroup();
    /// Stops the group's voices and frees the group.
    void releaseGroup(int group);
    /// Volume 0..1 (clamped). Changes are ramped over one block, so fades have no zipper noise.
    void setGroupVolume(int group, float volume);
    /// Playback speed factor, > 0 (0.05..4 are kept; others are refused by the caller).
    void setGroupPitch(int group, float pitch);
    void setGroupPaused(int group, bool paused);

    /// Starts `clip` in `group` at `gain` (its own factor, times the group's volume), from
    /// `startSeconds`. An invalid id when there is no free voice, no clip or no such group.
    VoiceId play(ClipPtr clip, int group, float gain, bool loop, double startSeconds = 0.0);
    void stop(VoiceId voice);
    void stopGroup(int group);
    void seek(VoiceId voice, double seconds);
    /// Changes whether a playing voice wraps at its end.
    void setLoop(VoiceId voice, bool loop);
    /// True from play() until the voice reaches its end or is stopped.
    bool isPlaying(VoiceId voice) const;
    /// Play position in seconds of the clip (as of the last rendered block).
    double position(VoiceId voice) const;
    int voicesInUse() const;

    /// Global pause: the output is silent and no voice advances while set.
    void setPaused(bool paused) { paused_.store(paused, std::memory_order_relaxed); }
    bool paused() const { return paused_.load(std::memory_order_relaxed); }
    void setMasterVolume(float v);
    float masterVolume() const { return master_.load(std::memory_order_relaxed); }

    /// Main thread, once a frame: frees the voices the callback reported finished, resends
    /// stop commands that found the queue full, and keeps long mapped clips resident only
    /// around their play positions (a finished one gives all its pages back).
    void collect();

    /// Audio thread: mixes `frames` stereo frames into `out` (overwritten). A soft knee above
    /// 0.8 keeps the sum of many loud voices within -1..1 without hard clipping; below it the
    /// voices add exactly.
    void render(float* out, int frames);

  private:
    enum class CommandType : std::uint8_t { Play, Stop, Seek, SetLoop };
    struct Command {
        CommandType type = CommandType::Stop;
        bool loop = false;
        std::int16_t slot = 0;
        std::int16_t group = 0;
        std::uint32_t generation = 0;
        float gain = 1.0f;
        double position = 0.0;  // frames of the clip
        const AudioClip* clip = nullptr;
    };
    // Audio-thread state of one voice.
    struct Voice {
        bool active = false;
        bool loop = false;
        int group = 0;
        std::uint32_t generation = 0;
        const AudioClip* clip = nullptr;
        double pos = 0.0;  // frames of the clip
        float gain = 1.0f;
        float current = 0.0f;  // gain applied at the end of the last block (ramp start)
        bool fresh = true;
        bool stopping = false;  // fades to 0 over one block, then ends (a cut would click)
    };
    // Main-thread bookkeeping of one voice slot.
    struct Owner {
        bool busy = false;
        bool stopPending = false;
        int group = -1;
        std::uint32_t generation = 0;
        ClipPtr clip;
        double trimmedAt = -1.0;  // play position (s) of the last residency trim
    };
    struct Group {
        std::atomic<float> volume{1.0f};
        std::atomic<float> pitch{1.0f};
        std::atomic<bool> paused{false};
    };
    struct Published {
        std::atomic<std::uint32_t> ended{0};
        std::atomic<double> seconds{0.0};
    };

    static constexpr double kStreamedSeconds = 10.0;  ///< mapped clips longer than this are trimmed
    void trim(Owner& o, double seconds);
    bool owns(VoiceId v) const;
    bool send(const Command& c);
    void apply(const Command& c);
    void finish(int slot);
    template <class S, int Channels>
    void mixVoice(Voice& v, float* out, int frames, float target, double step);

    int outputRate_;
    std::uint32_t nextGeneration_ = 1;
    std::array<Owner, kMaxVoices> owners_{};
    std::array<bool, kMaxGroups> groupUsed_{};
    std::array<Group, kMaxGroups> groups_{};
    std::array<Voice, kMaxVoices> voices_{};
    std::array<Published, kMaxVoices> published_{};
    SpscQueue<Command, 1024> commands_;
    std::atomic<bool> paused_{false};
    std::atomic<float> master_{1.0f};
    bool warnedFull_ = false;
};

}  // namespace engine
