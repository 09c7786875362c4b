// SPDX-License-Identifier: MIT
// Sound files come from disk: decoding any bytes must neither crash nor read out of bounds, and
// a clip it accepts must be self-consistent.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/audio/wav_codec.h"
#include "engine/core/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::setConsole(false);
    std::string why;
    auto clip = engine::WavCodec::decode(data, size, "fuzz", &why);
    if (!clip) return 0;
    if (clip->channels() < 1 || clip->channels() > 2 || clip->frames() < 0) std::abort();
    if (static_cast<std::size_t>(clip->frames()) * static_cast<std::size_t>(clip->channels()) > size)
        std::abort();
    float sum = 0;
    for (std::int64_t i = 0; i < clip->frames(); i += 97) sum += clip->sample(i, clip->channels() - 1);
    if (sum != sum) std::abort();  // NaN got through
    return 0;
}
