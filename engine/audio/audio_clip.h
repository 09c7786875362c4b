// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class MappedFile;

/// Sampled sound: interleaved frames of one or two channels, held either as 32-bit floats
/// (-1..1) or as 16-bit integers. 16-bit clips read from files play straight from the file's
/// mapping (see MappedFile): a long track then keeps only the pages near its play position.
/// Clips are immutable once made and shared (ClipPtr) between the library, the sources and the
/// mixer's voices, so a clip stays alive while any voice still reads it.
class AudioClip {
  public:
    enum class Format { Float32, Int16 };

    /// Returns nullptr (and logs why) when the layout is invalid: channels other than 1 or 2, a
    /// sample rate outside 1000–384000 Hz, or a sample count that is not a whole number of frames.
    static std::shared_ptr<const AudioClip> fromFloat(std::string name, std::vector<float> interleaved,
                                                      int channels, int sampleRate);
    static std::shared_ptr<const AudioClip> fromInt16(std::string name, std::vector<std::int16_t> interleaved,
                                                      int channels, int sampleRate);
    /// 16-bit samples inside a mapped file (`samples` values at `data`, which lies in `file`).
    static std::shared_ptr<const AudioClip> fromMapped(std::string name,
                                                       std::shared_ptr<const MappedFile> file,
                                                       const std::int16_t* data, std::size_t samples,
                                                       int channels, int sampleRate);

    const std::string& name() const { return name_; }
    Format format() const { return format_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    std::int64_t frames() const { return frames_; }
    /// Length in seconds at its own sample rate (pitch 1).
    double length() const { return sampleRate_ > 0 ? static_cast<double>(frames_) / sampleRate_ : 0.0; }

    /// Raw interleaved data of the clip's format (the other one is nullptr).
    const float* floatData() const { return format_ == Format::Float32 ? f32_.data() : nullptr; }
    const std::int16_t* int16Data() const { return format_ == Format::Int16 ? i16ptr_ : nullptr; }
    bool mapped() const { return file_ != nullptr; }
    /// Main thread: keeps resident only the frames [from, to) of a mapped clip and reads ahead
    /// from `to` on; nothing for clips in memory.
    void keepResident(std::int64_t from, std::int64_t to) const;
    /// One sample as a float, for analysis and tests (not for the mixing loop).
    float sample(std::int64_t frame, int channel) const;

    AudioClip(std::string name, Format format, int channels, int sampleRate);

  private:
    std::string name_;
    Format format_;
    int channels_;
    int sampleRate_;
    std::int64_t frames_ = 0;
    std::vector<float> f32_;
    std::vector<std::int16_t> i16_;
    const std::int16_t* i16ptr_ = nullptr;
    std::shared_ptr<const MappedFile> file_;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
