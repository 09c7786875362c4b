// SPDX-License-Identifier: MIT
#include "engine/audio/audio_clip.h"

#include <algorithm>

#include "engine/audio/mapped_file.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Wraps interleaved samples in read-only clips that either own a float or 16-bit buffer or point
// into a mapped file. Each factory checks the layout first and returns null when it is refused.
// sample() then reads every kind of clip by frame and channel, while keepResident() manages the
// file's pages for mapped clips and does nothing for the others.
bool validLayout(const std::string& name, std::size_t samples, int channels, int rate) {
    if (channels != 1 && channels != 2) {
        Log::warning("audio clip \"" + name + "\": " + std::to_string(channels) +
                     " channels (1 or 2 supported)");
        return false;
    }
    if (rate < 1000 || rate > 384000) {
        Log::warning("audio clip \"" + name + "\": sample rate " + std::to_string(rate) + " Hz out of range");
        return false;
    }
    // The channel test above has to come first, or zero channels would divide by zero here. Seven
    // stereo samples are refused; an empty buffer passes and gives a clip of 0 frames.
    if (samples % static_cast<std::size_t>(channels) != 0) {
        Log::warning("audio clip \"" + name + "\": sample count is not a whole number of frames");
        return false;
    }
    return true;
}

}  // namespace

AudioClip::AudioClip(std::string name, Format format, int channels, int sampleRate)
    : name_(std::move(name)), format_(format), channels_(channels), sampleRate_(sampleRate) {}

std::shared_ptr<const AudioClip> AudioClip::fromFloat(std::string name, std::vector<float> interleaved,
                                                      int channels, int sampleRate) {
    if (!validLayout(name, interleaved.size(), channels, sampleRate)) return nullptr;
    auto c = std::make_shared<AudioClip>(std::move(name), Format::Float32, channels, sampleRate);
    // Counted before the move below, which leaves the vector's size unspecified.
    c->frames_ = static_cast<std::int64_t>(interleaved.size() / static_cast<std::size_t>(channels));
    c->f32_ = std::move(interleaved);
    return c;
}

std::shared_ptr<const AudioClip> AudioClip::fromInt16(std::string name, std::vector<std::int16_t> interleaved,
                                                      int channels, int sampleRate) {
    if (!validLayout(name, interleaved.size(), channels, sampleRate)) return nullptr;
    auto c = std::make_shared<AudioClip>(std::move(name), Format::Int16, channels, sampleRate);
    c->frames_ = static_cast<std::int64_t>(interleaved.size() / static_cast<std::size_t>(channels));
    c->i16_ = std::move(interleaved);
    // Taken after the move, so it points at the clip's own buffer. Owned and mapped 16-bit clips
    // are both read through this pointer.
    c->i16ptr_ = c->i16_.data();
    return c;
}

std::shared_ptr<const AudioClip> AudioClip::fromMapped(std::string name,
                                                       std::shared_ptr<const MappedFile> file,
                                                       const std::int16_t* data, std::size_t samples,
                                                       int channels, int sampleRate) {
    if (!file || !validLayout(name, samples, channels, sampleRate)) return nullptr;
    auto c = std::make_shared<AudioClip>(std::move(name), Format::Int16, channels, sampleRate);
    c->frames_ = static_cast<std::int64_t>(samples / static_cast<std::size_t>(channels));
    c->i16ptr_ = data;
    // Sharing ownership keeps the mapping alive as long as the clip, whose sample pointer refers
    // into it.
    c->file_ = std::move(file);
    return c;
}

void AudioClip::keepResident(std::int64_t from, std::int64_t to) const {
    if (!file_) return;
    const auto frameBytes = static_cast<std::int64_t>(channels_) * 2;
    // Byte offset of the first sample within the file, since the samples need not start at its
    // beginning.
    const auto base = reinterpret_cast<const std::uint8_t*>(i16ptr_) - file_->data();
    from = std::clamp<std::int64_t>(from, 0, frames_);
    // The lower bound is the clamped `from`, so a reversed range becomes empty and lo never
    // exceeds hi.
    to = std::clamp<std::int64_t>(to, from, frames_);
    const auto lo = static_cast<std::size_t>(base + from * frameBytes);
    const auto hi = static_cast<std::size_t>(base + to * frameBytes);
    // With samples at byte 44 of a stereo file, frames 100 to 300 span bytes 444 to 1244;
    // everything before and after is dropped.
    file_->drop(0, lo);
    file_->drop(hi, file_->size() - hi);
    // Asks for the two seconds that follow `to`. It comes last because the drop above covers those
    // same bytes.
    file_->prefetch(hi, static_cast<std::size_t>(sampleRate_) * static_cast<std::size_t>(frameBytes) * 2);
}

float AudioClip::sample(std::int64_t frame, int channel) const {
    // Frames outside the clip read as silence.
    if (frame < 0 || frame >= frames_ || channel < 0) return 0.0f;
    // A channel past the last one reads the last, so a mono clip gives the same sample for left
    // and right.
    if (channel >= channels_) channel = channels_ - 1;
    const std::size_t i = static_cast<std::size_t>(frame) * static_cast<std::size_t>(channels_) +
                          static_cast<std::size_t>(channel);
    // Maps -32768 to -1.0 and 32767 to just under 1.0; float samples are returned as stored.
    return format_ == Format::Float32 ? f32_[i] : static_cast<float>(i16ptr_[i]) * (1.0f / 32768.0f);
}

}  // namespace engine
