// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <vector>

#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"

namespace engine {
class Material;
}

namespace testing_support {

/// A Graphics double: hands out real RenderTexture objects, records every blit and checks that
/// temporaries are released once.
class RecordingGraphics : public engine::Graphics {
  public:
    struct Blit {
        const engine::RenderTexture* src;
        const engine::RenderTexture* dst;
        const engine::Material* material;
        int pass;
    };
    engine::RenderTexture* getTemporary(int width, int height, int depthBits,
                                        engine::RenderTextureFormat format) override;
    void releaseTemporary(engine::RenderTexture* rt) override;
    void blit(engine::RenderTexture* src, engine::RenderTexture* dst, engine::Material* material,
              int pass) override;

    std::vector<Blit> blits;
    std::vector<std::unique_ptr<engine::RenderTexture>> made;
    std::vector<engine::RenderTexture*> inUse;
    int doubleReleases = 0, foreignReleases = 0;
};

}  // namespace testing_support
