// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

/// Reads and writes RIFF/WAVE files. Reading accepts integer PCM of 8, 16, 24 or 32 bits and
/// 32-bit float, plain or in the extensible header, mono or stereo; 16-bit files stay 16-bit in
/// memory, the others become floats. Files come from disk, so every size and offset is checked:
/// a damaged file gives nullptr and a reason, never a read past the buffer. A data chunk longer
/// than the file (a recorder that stopped early) is cut to the whole frames present.
class WavCodec {
  public:
    static ClipPtr decode(const std::uint8_t* data, std::size_t size, std::string name,
                          std::string* error = nullptr);
    static ClipPtr load(const std::string& path, std::string name, std::string* error = nullptr);
    /// Like load, but 16-bit files play from the file's mapping instead of a copy in memory.
    static ClipPtr map(const std::string& path, std::string name, std::string* error = nullptr);

    /// 16-bit PCM of interleaved float samples (clamped to -1..1, rounded to nearest).
    static std::vector<std::uint8_t> encodeInt16(const float* interleaved, std::size_t frames, int channels,
                                                 int sampleRate);
    /// Writes through a temporary file renamed into place, so a reader never sees half a file.
    static bool save(const std::string& path, const std::vector<std::uint8_t>& bytes,
                     std::string* error = nullptr);
};

}  // namespace engine
