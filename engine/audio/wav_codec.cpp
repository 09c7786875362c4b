// SPDX-License-Identifier: MIT
#include "engine/audio/wav_codec.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "engine/audio/mapped_file.h"

namespace engine {
namespace {

// Turns RIFF/WAVE bytes into audio clips and float samples back into 16-bit WAVE bytes. Reading
// passes through readLayout, which checks the header and returns a Layout whose sample pointer
// still points into the caller's buffer, so that buffer must outlive its use. decode copies or
// converts the samples, load reads a whole file and calls decode, and map lets the clip use the
// mapped samples directly when their form allows, otherwise it calls decode. Writing takes two
// calls: encodeInt16 builds the bytes and save puts them on disk. The functions share no state.
std::uint32_t u32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t u16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

ClipPtr fail(std::string* error, const char* why) {
    if (error) *error = why;
    return nullptr;
}

// Low byte first, the mirror of u32, whatever the host's byte order.
void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
// Reads exactly four characters, so the tag must have at least that many.
void putTag(std::vector<std::uint8_t>& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(tag[i]));
}
void put16(std::vector<std::uint8_t>& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}

constexpr std::uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;

// Filled only when readLayout succeeds; frames counts whole frames, not single samples.
struct Layout {
    std::uint16_t format = 0, channels = 0, bits = 0, blockAlign = 0;
    std::uint32_t rate = 0;
    const std::uint8_t* pcm = nullptr;
    std::size_t frames = 0;
};

/// Walks the chunks and checks the format; every size and offset is tested against `size`.
bool readLayout(const std::uint8_t* data, std::size_t size, Layout& out, std::string* error) {
    auto no = [&](const char* why) {
        if (error) *error = why;
        return false;
    };
    if (data == nullptr || size < 12) return no("too short for a RIFF header");
    if (std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return no("not a RIFF/WAVE file");
    bool haveFmt = false;
    std::uint16_t format = 0, channels = 0, bits = 0, blockAlign = 0;
    std::uint32_t rate = 0;
    const std::uint8_t* pcm = nullptr;
    std::size_t pcmBytes = 0;
    std::size_t pos = 12;
    // Needs a full 8-byte chunk header, which also keeps the subtraction for avail from wrapping
    // below zero.
    while (pos + 8 <= size) {
        const std::uint8_t* h = data + pos;
        const std::size_t len = u32(h + 4);
        const std::size_t avail = size - pos - 8;
        if (std::memcmp(h, "fmt ", 4) == 0) {
            // The fields below reach 16 bytes into the chunk body, so both the declared length and
            // the bytes present must cover them.
            if (len < 16 || len > avail) return no("bad fmt chunk");
            format = u16(h + 8);
            channels = u16(h + 10);
            rate = u32(h + 12);
            blockAlign = u16(h + 20);
            bits = u16(h + 22);
            if (format == kExtensible) {
                // The sub-format starts 24 bytes into the body; a 40-byte body holds all 16 bytes
                // of it.
                if (len < 40) return no("short extensible fmt chunk");
                format = u16(h + 8 + 24);  // first two bytes of the sub-format GUID
            }
            haveFmt = true;
        } else if (std::memcmp(h, "data", 4) == 0) {
            pcm = h + 8;
            pcmBytes = std::min(len, avail);
            // The walk ends at the first data chunk, so a fmt chunk has to come before it.
            break;
        }
        // Tested before the addition, so a huge declared length cannot carry pos past the buffer
        // or wrap it.
        if (len > avail) break;
        // Chunks are padded to even length: a 5-byte body advances pos by 8 + 5 + 1 = 14.
        pos += 8 + len + (len & 1);
    }
    if (!haveFmt) return no("no fmt chunk");
    if (pcm == nullptr) return no("no data chunk");
    if (channels != 1 && channels != 2) return no("only mono and stereo are supported");
    if (rate < 1000 || rate > 384000) return no("sample rate out of range");
    const bool isFloat = format == kFloat && bits == 32;
    const bool isInt = format == kPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    if (!isFloat && !isInt) return no("unsupported sample format");
    const std::size_t bytesPerSample = bits / 8;
    // Also guarantees a non-zero blockAlign for the division below, since bits is at least 8 and
    // channels at least 1.
    if (blockAlign != bytesPerSample * channels) return no("block alignment does not match the format");

    // The division drops a partial last frame: 1001 bytes of 16-bit stereo (blockAlign 4) give 250
    // frames.
    out = {format, channels, bits, blockAlign, rate, pcm, pcmBytes / blockAlign};
    return true;
}

}  // namespace

ClipPtr WavCodec::decode(const std::uint8_t* data, std::size_t size, std::string name, std::string* error) {
    Layout l;
    if (!readLayout(data, size, l, error)) return nullptr;
    const bool isFloat = l.format == kFloat;
    const std::uint16_t bits = l.bits;
    const std::size_t bytesPerSample = bits / 8;
    const std::uint8_t* pcm = l.pcm;
    // Counts samples over all channels, so the loops below need not know about frames.
    const std::size_t n = l.frames * l.channels;
    const int ch = l.channels, sr = static_cast<int>(l.rate);

    if (!isFloat && bits == 16) {
        std::vector<std::int16_t> s(n);
        if constexpr (std::endian::native == std::endian::little)
            std::memcpy(s.data(), pcm, n * 2);
        else
            for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<std::int16_t>(u16(pcm + 2 * i));
        return AudioClip::fromInt16(std::move(name), std::move(s), ch, sr);
    }
    std::vector<float> s(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint8_t* p = pcm + i * bytesPerSample;
        if (isFloat) {
            float f;
            const std::uint32_t bitsv = u32(p);
            std::memcpy(&f, &bitsv, 4);
            // NaN would pass through clamp unchanged, so non-finite values become silence first;
            // infinities too, rather than full scale.
            s[i] = std::isfinite(f) ? std::clamp(f, -1.0f, 1.0f) : 0.0f;
        } else if (bits == 8) {
            // 8-bit samples are unsigned around 128: 0 gives -1, 128 gives 0, 255 gives about
            // 0.992.
            s[i] = (static_cast<float>(p[0]) - 128.0f) / 128.0f;
        } else if (bits == 24) {
            std::int32_t v = static_cast<std::int32_t>(p[0] | (p[1] << 8) | (p[2] << 16));
            // Extends the sign from bit 23: bytes FF FF FF read as 16777215, less 16777216 is -1.
            if (v & 0x800000) v -= 0x1000000;
            s[i] = static_cast<float>(v) / 8388608.0f;
        } else {
            s[i] = static_cast<float>(static_cast<double>(static_cast<std::int32_t>(u32(p))) / 2147483648.0);
        }
    }
    return AudioClip::fromFloat(std::move(name), std::move(s), ch, sr);
}

ClipPtr WavCodec::map(const std::string& path, std::string name, std::string* error) {
    auto file = MappedFile::open(path, error);
    if (!file) return nullptr;
    Layout l;
    if (!readLayout(file->data(), file->size(), l, error)) return nullptr;
    const bool aligned = reinterpret_cast<std::uintptr_t>(l.pcm) % alignof(std::int16_t) == 0;
    // The clip reads these bytes as they lie, so they must already be aligned 16-bit integers in
    // the host's byte order.
    if (l.format == kPcm && l.bits == 16 && aligned && std::endian::native == std::endian::little)
        return AudioClip::fromMapped(std::move(name), file, reinterpret_cast<const std::int16_t*>(l.pcm),
                                     l.frames * l.channels, l.channels, static_cast<int>(l.rate));
    return decode(file->data(), file->size(), std::move(name), error);  // converted; the mapping goes
}

ClipPtr WavCodec::load(const std::string& path, std::string name, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail(error, "cannot open the file");
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // tellg gives -1 on failure; the cast to size_t below would turn that into an enormous
    // allocation.
    if (size < 0) return fail(error, "cannot read the file");
    in.seekg(0, std::ios::beg);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // A short read counts as failure too. An empty file gets past here and is refused by
    // readLayout.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return fail(error, "cannot read the file");
    return decode(bytes.data(), bytes.size(), std::move(name), error);
}

std::vector<std::uint8_t> WavCodec::encodeInt16(const float* interleaved, std::size_t frames, int channels,
                                                int sampleRate) {
    const std::size_t n = frames * static_cast<std::size_t>(channels);
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(n * 2);
    std::vector<std::uint8_t> b;
    b.reserve(44 + dataBytes);
    putTag(b, "RIFF");
    // Counts what follows the first 8 bytes, 44 - 8 = 36 plus the samples: 10 stereo frames give
    // 40 data bytes and 76 here.
    put32(b, 36 + dataBytes);
    putTag(b, "WAVE");
    putTag(b, "fmt ");
    put32(b, 16);
    put16(b, kPcm);
    put16(b, static_cast<std::uint16_t>(channels));
    put32(b, static_cast<std::uint32_t>(sampleRate));
    // Bytes per second: 44100 Hz stereo gives 44100 * 2 * 2 = 176400.
    put32(b, static_cast<std::uint32_t>(sampleRate * channels * 2));
    put16(b, static_cast<std::uint16_t>(channels * 2));
    put16(b, 16);
    putTag(b, "data");
    put32(b, dataBytes);
    for (std::size_t i = 0; i < n; ++i) {
        float f = std::isfinite(interleaved[i]) ? std::clamp(interleaved[i], -1.0f, 1.0f) : 0.0f;
        // Scaling by 32767 keeps both ends in 16-bit range: 1 gives 32767, -1 gives -32767, 0.5
        // gives 16384.
        long v = std::lround(f * 32767.0f);
        put16(b, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    return b;
}

bool WavCodec::save(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string* error) {
    // Sits beside the target, so the rename stays within one directory.
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) {
            if (error) *error = "cannot create " + tmp;
            return false;
        }
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Flushing brings out write errors, such as a full disk, while the target is still
        // untouched. The enclosing block then closes the stream before the rename.
        if (!out.flush()) {
            if (error) *error = "cannot write " + tmp;
            return false;
        }
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        if (error) *error = "cannot rename " + tmp + " to " + path;
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
