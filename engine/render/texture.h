// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// An image kept on the CPU (gamma space): RGBA8, or a single alpha channel over white (a
/// quarter of the memory, on the CPU and in GL). Uploaded by the GL backend on first use and
/// again when version() changes.
class Texture {
  public:
    enum class Format { Rgba8, Alpha8 };
    Texture(int width, int height, Format format = Format::Rgba8);
    /// Loads a PNG (or any format stb_image reads). Logs and gives nullptr when it cannot.
    static std::shared_ptr<Texture> load(const std::string& path);
    /// A single-channel image: white with that alpha (glyph atlases, masks).
    static std::shared_ptr<Texture> fromAlpha(int width, int height, const std::uint8_t* alpha);

    int width() const { return width_; }
    int height() const { return height_; }
    Format format() const { return format_; }
    /// Rows top-down; 4 bytes a pixel (RGBA8) or 1 (Alpha8).
    std::vector<std::uint8_t>& pixels() { return pixels_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    bool linearFilter = true;
    bool repeat = false;

    void changed() { ++version_; }
    unsigned version() const { return version_; }
    std::uint64_t id() const { return id_; }

  private:
    int width_, height_;
    Format format_;
    std::vector<std::uint8_t> pixels_;
    unsigned version_ = 0;
    std::uint64_t id_;
};

}  // namespace engine
