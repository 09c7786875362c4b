// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace engine {

/// Pixel formats of render targets. Default is the frame's own (HDR where the device can).
/// HdrPacked is HDR colour without alpha in 32 bits a pixel (half of DefaultHdr): the frame's
/// scene and image-effect chain use it when nothing needs the alpha channel.
enum class RenderTextureFormat { Default, DefaultHdr, RGBA8, RHalf, HdrPacked };

/// A texture that cameras and image effects draw into. The object only describes the target;
/// the graphics backend makes and owns the GPU side and keeps its handle here.
class RenderTexture {
  public:
    RenderTexture(int width, int height, RenderTextureFormat format = RenderTextureFormat::Default,
                  int depthBits = 24)
        : width_(width), height_(height), format_(format), depthBits_(depthBits) {}
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    RenderTextureFormat format() const { return format_; }
    int depthBits() const { return depthBits_; }

    /// Backend handle (0: not made yet). Only the backend reads or writes it.
    std::uint32_t nativeHandle = 0;

  private:
    int width_, height_;
    RenderTextureFormat format_;
    int depthBits_;
};

}  // namespace engine
