// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// An RGBA8 image kept on the CPU (gamma space); uploaded by the GL backend on first use and
/// again when version() changes.
class Texture {
public:
    Texture(int width, int height);
    /// Loads a PNG (or any format stb_image reads). Logs and gives nullptr when it cannot.
    static std::shared_ptr<Texture> load(const std::string& path);
    /// A single-channel image expanded to white with that alpha (glyph atlases, masks).
    static std::shared_ptr<Texture> fromAlpha(int width, int height, const std::uint8_t* alpha);

    int width() const { return width_; }
    int height() const { return height_; }
    std::vector<std::uint8_t>& pixels() { return pixels_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    bool linearFilter = true;
    bool repeat = false;

    void changed() { ++version_; }
    unsigned version() const { return version_; }
    std::uint64_t id() const { return id_; }

private:
    int width_, height_;
    std::vector<std::uint8_t> pixels_;
    unsigned version_ = 0;
    std::uint64_t id_;
};

}  // namespace engine
