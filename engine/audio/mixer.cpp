// SPDX-License-Identifier: MIT
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {
namespace {

// Mixes voices into stereo float blocks, with the work split between the main thread, which starts
// and controls voices, and the thread that runs render(). The main thread keeps owners_ and sends
// commands through a queue; render() drains the queue at the start of a block and works on
// voices_. Group settings, pause and master volume are atomics, and positions and ends come back
// through published_. Voices hold raw clip pointers, which stay valid because the Owner keeps its
// ClipPtr until collect() sees that the voice has ended.
inline float hermite(float xm1, float x0, float x1, float x2, float t) {
    // The cubic passes through x0 at t = 0 and x1 at t = 1 (there c1 + c2 + c3 + x0 adds up to
    // x1), so neighbouring segments join without a step.
    const float c1 = 0.5f * (x1 - xm1);
    const float c2 = xm1 - 2.5f * x0 + 2.0f * x1 - 0.5f * x2;
    const float c3 = 0.5f * (x2 - xm1) + 1.5f * (x0 - x1);
    return ((c3 * t + c2) * t + c1) * t + x0;
}

template <class S>
constexpr float kScale = std::is_same_v<S, float> ? 1.0f : 1.0f / 32768.0f;

template <class S>
const S* dataOf(const AudioClip& c) {
    if constexpr (std::is_same_v<S, float>)
        return c.floatData();
    else
        return c.int16Data();
}

// Leaves samples up to 0.8 untouched and bends louder ones towards 1. The slope at 0.8 is still 1,
// so there is no corner: an input of 1.0 gives 0.8 + 0.2 * tanh(1), about 0.952.
inline float softKnee(float x) {
    constexpr float k = 0.8f;
    const float a = std::fabs(x);
    if (a <= k) return x;
    const float y = k + (1.0f - k) * std::tanh((a - k) / (1.0f - k));
    return x < 0 ? -y : y;
}

}  // namespace

Mixer::Mixer(int outputRate) : outputRate_(outputRate > 0 ? outputRate : 44100) {}

void Mixer::setOutputRate(int rate) {
    if (rate > 0) outputRate_ = rate;
}

int Mixer::createGroup() {
    for (int g = 0; g < kMaxGroups; ++g) {
        if (groupUsed_[g]) continue;
        groupUsed_[g] = true;
        // A reused group still holds its last user's settings, so they are reset before it is
        // handed out.
        groups_[g].volume.store(1.0f);
        groups_[g].pitch.store(1.0f);
        groups_[g].paused.store(false);
        return g;
    }
    Log::warning("audio: no free mixer group (too many audio sources)");
    return -1;
}

void Mixer::releaseGroup(int group) {
    if (group < 0 || group >= kMaxGroups || !groupUsed_[group]) return;
    stopGroup(group);
    groupUsed_[group] = false;
}

void Mixer::setGroupVolume(int group, float volume) {
    if (group < 0 || group >= kMaxGroups) return;
    if (!std::isfinite(volume)) return;
    groups_[group].volume.store(std::clamp(volume, 0.0f, 1.0f), std::memory_order_relaxed);
}

void Mixer::setGroupPitch(int group, float pitch) {
    if (group < 0 || group >= kMaxGroups) return;
    if (!std::isfinite(pitch) || pitch <= 0.0f) return;
    groups_[group].pitch.store(std::clamp(pitch, 0.05f, 4.0f), std::memory_order_relaxed);
}

void Mixer::setGroupPaused(int group, bool paused) {
    if (group < 0 || group >= kMaxGroups) return;
    groups_[group].paused.store(paused, std::memory_order_relaxed);
}

void Mixer::setMasterVolume(float v) {
    if (std::isfinite(v)) master_.store(std::clamp(v, 0.0f, 1.0f), std::memory_order_relaxed);
}

// Slots are reused, so the generation tells the current voice from an old VoiceId that names the
// same slot.
bool Mixer::owns(VoiceId v) const {
    return v.slot >= 0 && v.slot < kMaxVoices && owners_[v.slot].busy &&
           owners_[v.slot].generation == v.generation;
}

bool Mixer::send(const Command& c) {
    if (commands_.push(c)) return true;
    if (!warnedFull_) Log::warning("audio: mixer command queue full");
    warnedFull_ = true;
    return false;
}

VoiceId Mixer::play(ClipPtr clip, int group, float gain, bool loop, double startSeconds) {
    if (!clip || clip->frames() == 0) return {};
    if (group < 0 || group >= kMaxGroups || !groupUsed_[group]) return {};
    int slot = -1;
    for (int i = 0; i < kMaxVoices; ++i)
        if (!owners_[i].busy) {
            slot = i;
            break;
        }
    if (slot < 0) {
        Log::warning("audio: all " + std::to_string(kMaxVoices) + " voices busy, \"" + clip->name() +
                     "\" dropped");
        return {};
    }
    if (!std::isfinite(gain)) gain = 0.0f;
    const double clipFrames = static_cast<double>(clip->frames());
    double startFrame = std::isfinite(startSeconds) ? startSeconds * clip->sampleRate() : 0.0;
    // The last possible start is the final frame: in a clip of 44100 frames at 44100 Hz, a start
    // of 2 s becomes frame 44099.
    startFrame = std::clamp(startFrame, 0.0, clipFrames - 1.0);

    Owner& o = owners_[slot];
    const std::uint32_t gen = nextGeneration_++;
    if (nextGeneration_ == 0) nextGeneration_ = 1;  // 0 means "never played" in the ended flags
    Command c;
    c.type = CommandType::Play;
    c.slot = static_cast<std::int16_t>(slot);
    c.group = static_cast<std::int16_t>(group);
    c.generation = gen;
    c.gain = std::max(gain, 0.0f);
    c.loop = loop;
    c.position = startFrame;
    c.clip = clip.get();
    // Sent before the owner is marked busy, so a full queue leaves the slot free. The audio thread
    // may read the clip right away; the local ClipPtr keeps it alive until it moves into the
    // owner.
    if (!send(c)) return {};
    o.busy = true;
    o.stopPending = false;
    o.group = group;
    o.generation = gen;
    o.clip = std::move(clip);
    o.trimmedAt = -1.0;
    published_[slot].seconds.store(startFrame / o.clip->sampleRate(), std::memory_order_relaxed);
    return {slot, gen};
}

void Mixer::stop(VoiceId voice) {
    if (!owns(voice)) return;
    Command c;
    c.type = CommandType::Stop;
    c.slot = static_cast<std::int16_t>(voice.slot);
    c.generation = voice.generation;
    // When the queue is full the stop is remembered and collect() sends it again; if it were lost,
    // a looping voice would go on without end.
    if (!send(c)) owners_[voice.slot].stopPending = true;
}

void Mixer::stopGroup(int group) {
    for (int i = 0; i < kMaxVoices; ++i)
        if (owners_[i].busy && owners_[i].group == group) stop({i, owners_[i].generation});
}

void Mixer::seek(VoiceId voice, double seconds) {
    if (!owns(voice) || !isPlaying(voice) || !std::isfinite(seconds)) return;
    const AudioClip& clip = *owners_[voice.slot].clip;
    Command c;
    c.type = CommandType::Seek;
    c.slot = static_cast<std::int16_t>(voice.slot);
    c.generation = voice.generation;
    c.position = std::clamp(seconds * clip.sampleRate(), 0.0, static_cast<double>(clip.frames()) - 1.0);
    if (send(c))
        published_[voice.slot].seconds.store(c.position / clip.sampleRate(), std::memory_order_relaxed);
}

void Mixer::setLoop(VoiceId voice, bool loop) {
    if (!owns(voice)) return;
    Command c;
    c.type = CommandType::SetLoop;
    c.slot = static_cast<std::int16_t>(voice.slot);
    c.generation = voice.generation;
    c.loop = loop;
    send(c);
}

bool Mixer::isPlaying(VoiceId voice) const {
    return owns(voice) && published_[voice.slot].ended.load(std::memory_order_acquire) != voice.generation;
}

double Mixer::position(VoiceId voice) const {
    return isPlaying(voice) ? published_[voice.slot].seconds.load(std::memory_order_relaxed) : 0.0;
}

int Mixer::voicesInUse() const {
    return static_cast<int>(
        std::count_if(owners_.begin(), owners_.end(), [](const Owner& o) { return o.busy; }));
}

void Mixer::trim(Owner& o, double seconds) {
    if (!o.clip || !o.clip->mapped() || o.clip->length() <= kStreamedSeconds) return;
    // Every half second of play (and at once after a seek or a loop back): 1 s behind and 3 s
    // ahead stay resident; the audio thread reads at most one block beyond between two trims.
    if (o.trimmedAt >= 0.0 && seconds >= o.trimmedAt && seconds < o.trimmedAt + 0.5) return;
    o.trimmedAt = seconds;
    const double rate = o.clip->sampleRate();
    o.clip->keepResident(static_cast<std::int64_t>((seconds - 1.0) * rate),
                         static_cast<std::int64_t>((seconds + 3.0) * rate));
}

void Mixer::collect() {
    for (int i = 0; i < kMaxVoices; ++i) {
        Owner& o = owners_[i];
        if (!o.busy) continue;
        // The acquire pairs with the release in finish(): once this generation is seen, the audio
        // thread has cleared its pointer and the clip may be let go.
        if (published_[i].ended.load(std::memory_order_acquire) == o.generation) {
            o.busy = false;
            o.stopPending = false;
            if (o.clip && o.clip->mapped() && o.clip->length() > kStreamedSeconds) o.clip->keepResident(0, 0);
            o.clip.reset();  // the callback has let go of it
            continue;
        }
        trim(o, published_[i].seconds.load(std::memory_order_relaxed));
        if (o.stopPending) {
            o.stopPending = false;
            stop({i, o.generation});
        }
    }
    warnedFull_ = false;
}

// ---- audio thread ----

void Mixer::finish(int slot) {
    Voice& v = voices_[slot];
    v.active = false;
    v.clip = nullptr;
    // This store must come last. After it, collect() may release the clip and play() may give the
    // slot to a new voice.
    published_[slot].ended.store(v.generation, std::memory_order_release);
}

void Mixer::apply(const Command& c) {
    Voice& v = voices_[c.slot];
    switch (c.type) {
        case CommandType::Play:
            v.active = true;
            v.loop = c.loop;
            v.group = c.group;
            v.generation = c.generation;
            v.clip = c.clip;
            v.pos = c.position;
            v.gain = c.gain;
            // Makes the first block start at its target gain; otherwise it would ramp from the
            // gain the slot's previous voice left behind.
            v.fresh = true;
            v.stopping = false;
            break;
        case CommandType::Stop:
            // The voice may have ended since the command was sent, and the generation check keeps
            // a late stop from hitting its successor.
            if (v.active && v.generation == c.generation) {
                if (v.fresh)
                    finish(c.slot);  // never heard: nothing to fade
                else
                    v.stopping = true;
            }
            break;
        case CommandType::Seek:
            if (v.active && v.generation == c.generation) v.pos = c.position;
            break;
        case CommandType::SetLoop:
            if (v.active && v.generation == c.generation) v.loop = c.loop;
            break;
    }
}

// Adds one voice to out, moving step source frames for each output frame and interpolating between
// them. It adds and does not overwrite, so render() must clear the buffer first. Format and
// channel count are template parameters, so the sample loop need not test them.
template <class S, int Channels>
void Mixer::mixVoice(Voice& v, float* out, int frames, float target, double step) {
    const S* data = dataOf<S>(*v.clip);
    const std::int64_t n = v.clip->frames();
    const double nd = static_cast<double>(n);
    constexpr float scale = kScale<S>;
    float g = v.fresh ? target : v.current;
    // The gain moves in a straight line over the block, so volume changes and stops do not click:
    // from 1 to 0 over 512 frames it falls by about 0.002 a frame.
    const float dg = (target - g) / static_cast<float>(frames);
    v.fresh = false;
    const bool loop = v.loop;
    auto at = [&](std::int64_t i, int ch) -> float {
        if (i < 0 || i >= n) {
            if (!loop) return 0.0f;
            // Takes neighbours from across the loop point. The extra + n is for negative i, where
            // % gives a negative result: with n = 100, -1 becomes 99 and 101 becomes 1.
            i = ((i % n) + n) % n;
        }
        return static_cast<float>(data[i * Channels + ch]) * scale;
    };
    double pos = v.pos;
    for (int f = 0; f < frames; ++f) {
        const std::int64_t i = static_cast<std::int64_t>(pos);
        const float t = static_cast<float>(pos - static_cast<double>(i));
        float s[Channels];
        // Here all four frames from i - 1 to i + 2 lie inside the clip, so they are read directly.
        // The first frame and the last two need at(), which wraps or gives silence.
        if (i >= 1 && i + 2 < n) {
            const S* p = data + (i - 1) * Channels;
            for (int ch = 0; ch < Channels; ++ch)
                s[ch] = t == 0.0f ? static_cast<float>(p[Channels + ch]) * scale
                                  : hermite(static_cast<float>(p[ch]) * scale,
                                            static_cast<float>(p[Channels + ch]) * scale,
                                            static_cast<float>(p[2 * Channels + ch]) * scale,
                                            static_cast<float>(p[3 * Channels + ch]) * scale, t);
        } else {
            for (int ch = 0; ch < Channels; ++ch)
                s[ch] = hermite(at(i - 1, ch), at(i, ch), at(i + 1, ch), at(i + 2, ch), t);
        }
        g += dg;
        if constexpr (Channels == 1) {
            out[2 * f] += s[0] * g;
            out[2 * f + 1] += s[0] * g;
        } else {
            out[2 * f] += s[0] * g;
            out[2 * f + 1] += s[1] * g;
        }
        pos += step;
        if (pos >= nd) {
            if (!loop) {
                v.pos = pos;
                return finish(static_cast<int>(&v - voices_.data()));
            }
            // One subtraction would not do, since a step can be longer than a very short clip:
            // position 7.5 in a clip of 3 frames becomes 1.5.
            pos = std::fmod(pos, nd);
        }
    }
    v.pos = pos;
    v.current = target;
}

void Mixer::render(float* out, int frames) {
    if (out == nullptr || frames <= 0) return;
    Command c;
    while (commands_.pop(c)) apply(c);
    std::fill(out, out + static_cast<std::size_t>(frames) * kChannels, 0.0f);
    const bool paused = paused_.load(std::memory_order_relaxed);
    const double rate = static_cast<double>(outputRate_);
    for (int slot = 0; slot < kMaxVoices; ++slot) {
        Voice& v = voices_[slot];
        if (!v.active) continue;
        const Group& grp = groups_[v.group];
        if (paused || grp.paused.load(std::memory_order_relaxed)) {
            // Without this, a voice stopped during a pause would keep its slot until the pause
            // ends.
            if (v.stopping) finish(slot);  // silent already
            continue;
        }
        const float target = v.stopping ? 0.0f : v.gain * grp.volume.load(std::memory_order_relaxed);
        // Source frames per output frame: a 48000 Hz clip at pitch 2 on a 44100 Hz output steps by
        // about 2.18.
        const double step = v.clip->sampleRate() / rate * grp.pitch.load(std::memory_order_relaxed);
        const bool stereo = v.clip->channels() == 2;
        if (v.clip->format() == AudioClip::Format::Float32) {
            stereo ? mixVoice<float, 2>(v, out, frames, target, step)
                   : mixVoice<float, 1>(v, out, frames, target, step);
        } else {
            stereo ? mixVoice<std::int16_t, 2>(v, out, frames, target, step)
                   : mixVoice<std::int16_t, 1>(v, out, frames, target, step);
        }
        // mixVoice() may have finished the voice and set its clip to null, so the lines below must
        // not run for it.
        if (!v.active) continue;
        if (v.stopping)
            finish(slot);
        else
            published_[slot].seconds.store(v.pos / v.clip->sampleRate(), std::memory_order_relaxed);
    }
    // Under the global pause no voice was mixed and the buffer is still all zeros, so gain and
    // knee have nothing to do.
    if (paused) return;
    const float master = master_.load(std::memory_order_relaxed);
    const std::size_t total = static_cast<std::size_t>(frames) * kChannels;
    // The knee comes after the master volume, so a lower master can bring a loud sum back into the
    // untouched range: 1.5 at master 0.5 is 0.75 and passes unchanged.
    for (std::size_t i = 0; i < total; ++i) out[i] = softKnee(out[i] * master);
}

}  // namespace engine
