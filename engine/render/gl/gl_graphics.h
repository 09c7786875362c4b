// SPDX-License-Identifier: MIT
#pragma once

#include <epoxy/gl.h>

#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/gl_program.h"
#include "engine/render/graphics.h"

namespace engine {
class Material;
}

namespace engine::gl {

class GlResources;

/// Render targets, the pool of temporary render textures and the full-screen copies through
/// material passes that image effects use. A RenderTexture's nativeHandle names its slot here.
class GlGraphics : public Graphics {
  public:
    struct Target {
        GLuint fbo = 0, color = 0, depth = 0;
        int width = 0, height = 0;
        bool depthAttached = true;
    };

    explicit GlGraphics(GlResources& resources);
    ~GlGraphics() override;

    /// Takes a target's depth texture off its framebuffer (or puts it back), so that its colour can
    /// be drawn into while the depth is read as a texture.
    void attachDepth(RenderTexture& rt, bool attached);
    RenderTexture* getTemporary(int width, int height, int depthBits, RenderTextureFormat format) override;
    void releaseTemporary(RenderTexture* rt) override;
    void blit(RenderTexture* src, RenderTexture* dst, Material* material, int pass) override;

    /// The GL side of a render texture (made on first use).
    Target& target(RenderTexture& rt);
    /// Frees the GL side of a render texture the game owns.
    void forget(RenderTexture& rt);
    /// Frees the GL side by its handle, for a texture that is gone already.
    void forget(std::uint32_t handle);
    int targetCount() const { return static_cast<int>(targets_.size()); }
    /// What the current camera supplies to effect passes, and where a blit to nullptr goes.
    void setCamera(GLuint depthTexture, const glm::vec4& zBufferParams, RenderTexture* output);
    /// Drops temporaries unused for a while (call once a frame).
    void endFrame();
    int temporariesInUse() const;

    /// Draws the full-screen triangle with whatever program is bound.
    void drawFullscreen();

  private:
    GlProgram* passProgram(Material& m, int pass, int& passCount);
    void setBlend(const Material& m, int pass);
    void applyMaterial(GlProgram& p, Material& m, RenderTexture* src);

    GlResources& resources_;
    std::unordered_map<std::uint32_t, Target> targets_;
    std::uint32_t nextHandle_ = 1;
    struct Temp {
        std::unique_ptr<RenderTexture> rt;
        bool inUse = false;
        int idleFrames = 0;
    };
    std::vector<Temp> temps_;
    std::map<std::string, std::vector<std::unique_ptr<GlProgram>>, std::less<>> effectPrograms_;
    GlProgram copy_;
    GLuint emptyVao_ = 0;
    GLuint cameraDepth_ = 0;
    glm::vec4 zParams_{0.0f};
    RenderTexture* output_ = nullptr;
};

}  // namespace engine::gl
