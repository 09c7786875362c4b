// SPDX-License-Identifier: MIT
#include "engine/render/texture.h"

#include <stb_image.h>

#include <atomic>
#include <cstring>

#include "engine/core/log.h"

namespace engine {

namespace {
// Creates CPU images from a size, a file or alpha bytes, each with its own id; the atomic counter
// keeps ids distinct across threads.
std::atomic<std::uint64_t> nextTextureId{1};
}

// Every byte starts at 255, so a new image is opaque white.
Texture::Texture(int width, int height, Format format)
    : width_(width),
      height_(height),
      format_(format),
      pixels_(static_cast<std::size_t>(width) * height * (format == Format::Alpha8 ? 1 : 4), 255),
      id_(nextTextureId++) {}

std::shared_ptr<Texture> Texture::load(const std::string& path) {
    int w = 0, h = 0, n = 0;
    // Asking for 4 channels makes the data match the RGBA8 buffer copied below, whatever `n`
    // reports.
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (!data) {
        Log::error("cannot read the image " + path);
        return nullptr;
    }
    auto t = std::make_shared<Texture>(w, h);
    std::memcpy(t->pixels_.data(), data, t->pixels_.size());
    stbi_image_free(data);
    return t;
}

std::shared_ptr<Texture> Texture::fromAlpha(int width, int height, const std::uint8_t* alpha) {
    auto t = std::make_shared<Texture>(width, height, Format::Alpha8);
    // `alpha` must hold at least width * height bytes.
    std::memcpy(t->pixels_.data(), alpha, t->pixels_.size());
    return t;
}

}  // namespace engine
