// SPDX-License-Identifier: MIT
#pragma once

#include "engine/render/render_texture.h"

namespace engine {

class Material;

/// What an image effect may do with the GPU while its camera's frame is being finished:
/// borrow temporary render textures from the backend's pool and copy one texture into another
/// through a pass of a material (a full-screen triangle). The GL backend implements it; tests
/// use a recording double.
class Graphics {
  public:
    virtual ~Graphics() = default;
    /// A pooled texture for use within this frame; give it back with releaseTemporary.
    virtual RenderTexture* getTemporary(int width, int height, int depthBits = 0,
                                        RenderTextureFormat format = RenderTextureFormat::Default) = 0;
    virtual void releaseTemporary(RenderTexture* rt) = 0;
    /// Draws `src` (as "_MainTex") into `dst` through `pass` of the material (-1: every pass in
    /// turn), or a plain copy without a material. Also binds the camera's depth texture as
    /// "_CameraDepthTexture". dst == nullptr is the camera's final target.
    virtual void blit(RenderTexture* src, RenderTexture* dst, Material* material = nullptr,
                      int pass = -1) = 0;
};

}  // namespace engine
