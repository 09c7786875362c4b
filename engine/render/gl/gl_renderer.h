// SPDX-License-Identifier: MIT
#pragma once

#include <epoxy/gl.h>

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/render/gl/gl_graphics.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/gl_resources.h"
#include "engine/render/gl/gl_ui_pass.h"
#include "engine/render/render_texture.h"

namespace engine {
class Camera;
class Light;
class RenderWorld;
class MeshRenderer;
class ImageEffect;
}  // namespace engine

namespace engine::gl {

/// The frame, drawn in the render phase with the GL context current: per camera (by depth) a
/// shadow map of the sun, the sky, the opaque meshes (instanced by mesh and material), sprites,
/// particles and world text into an HDR target, then the camera's image effects and a tone-mapped
/// copy into the window's framebuffer; then the UI over it, and `present` shows it (swap). The
/// finished frame stays readable until the next one (screenshots): single-buffered surfaces (the
/// offscreen driver's) keep it, a double-buffered window needs `keepFinishedFrame`.
class GlRenderer : public EngineSystem {
  public:
    /// `present` shows the finished frame (the window's swap); may be empty.
    explicit GlRenderer(std::function<void()> present);
    ~GlRenderer() override;

    void step(Phase phase, Engine& engine) override;
    /// Draws one frame of `world` at `size` pixels (the render phase does this).
    void render(RenderWorld& world, glm::ivec2 size, double time);

    /// A double-buffered swap leaves the back buffer undefined: with `keep`, each finished frame is
    /// copied aside before `present` (a frame-sized copy per frame, so only where it is read).
    void keepFinishedFrame(bool keep);
    /// Writes the last finished frame as a PNG; false (and an error line) when it cannot.
    bool screenshot(const std::string& path);
    /// The last finished frame as RGBA rows, top row first.
    bool readFrame(std::vector<unsigned char>& rgba, int& width, int& height);

    /// A short measure of the machine's drawing speed: milliseconds a full-screen pass costs per
    /// million pixels, from a few 1280 × 720 frames drawn aside and waited for (about 0.1 s on a
    /// software rasterizer). 0 when it cannot be measured.
    double measureFillMs(int frames = 3);

    struct Stats {
        int drawCalls = 0, instances = 0, particles = 0, shadowCasters = 0;
        long triangles = 0;  ///< in the camera passes (shadow passes not counted)
        double cpuMs = 0.0;  ///< CPU time spent submitting the last frame
    };
    const Stats& stats() const { return stats_; }
    /// Render targets that have a GL side now (the frame's own, temporaries, cameras' textures).
    int liveTargets() const;
    /// False when the GL context is too old or the built-in shaders did not compile.
    bool ok() const { return ok_; }

  private:
    struct Instance {
        glm::mat4 model;
        glm::vec4 color, emission, params;
    };
    struct Batch {
        const MeshRenderer* first;
        std::size_t offset;  // in instances
        int count;
        float depth;  // nearest view depth of its instances
        bool dissolve;
        int variant = 0;  // of the toon program
    };
    /// Draws one camera at `size`; to the frame (`frameSize`, scaled up) or its target texture.
    void renderCamera(RenderWorld& world, Camera& cam, glm::ivec2 size, bool toFrame,
                      glm::ivec2 frameSize = {0, 0});
    void resizeShadowMap(int size);
    void prepareShadows(RenderWorld& world, const Camera& cam, float aspect);
    void shadowPass(RenderWorld& world, const Light& light, const glm::vec3& focus, float extent);
    void drawMeshes(RenderWorld& world, const glm::mat4& viewProj, const Camera& cam, float aspect);
    void drawSprites(RenderWorld& world, const Camera& cam, const glm::mat4& viewProj, float aspect);
    void drawParticles(RenderWorld& world, const Camera& cam, const glm::mat4& viewProj, float aspect);
    void drawWorldText(RenderWorld& world, const Camera& cam, const glm::mat4& viewProj, float aspect);
    void uploadInstances(const std::vector<Instance>& list);

    std::function<void()> present_;
    bool ok_ = false;
    std::unique_ptr<GlResources> resources_;
    std::unique_ptr<GlGraphics> graphics_;
    std::unique_ptr<GlUiPass> ui_;
    /// The lit mesh program in its variants (kToonDissolve | kToonTextured): features are compiled
    /// in or out rather than branched on, as a software rasterizer runs both sides of a branch.
    enum : int {
        kToonDissolve = 1,
        kToonTextured = 2,
        kToonNoShadows = 4,
        kToonNoPoints = 8,
        kToonFog = 16,
        kToonVariants = 32
    };
    GlProgram& toonProgram(int variant);
    GlProgram toon_[kToonVariants];
    bool toonTried_[kToonVariants] = {};
    GlProgram outline_, shadow_, sky_, present2_, sprite_, particle_, text_;
    GLuint instanceBuffer_ = 0;
    std::size_t instanceCapacity_ = 0;
    GLuint shadowFbo_ = 0, shadowMap_ = 0;
    int shadowSize_ = 1024;
    glm::mat4 lightViewProj_{1.0f};
    bool hasShadow_ = false;
    glm::vec4 fog_{0.0f};  ///< fog drawn in the lit pass: linear colour, density (0: none)
    GLuint particleVao_ = 0, particleBuffer_ = 0, quadVbo_ = 0;
    GLuint textVao_ = 0, textBuffer_ = 0;
    glm::ivec2 frameSize_{0, 0};
    bool keepFrame_ = false;
    GLsync previousFrame_ = nullptr;
    std::unique_ptr<RenderTexture> keptFrame_;
    /// Textures cameras draw into, with their GL handles: a texture the game lets go is freed on
    /// the GL side as well.
    struct CameraTarget {
        std::weak_ptr<RenderTexture> texture;
        std::uint32_t handle = 0;
    };
    std::vector<CameraTarget> cameraTargets_;

    // Per-frame scratch, kept to avoid allocation.
    std::vector<Instance> instances_;
    std::vector<std::pair<std::uint64_t, const MeshRenderer*>> sorted_;
    std::vector<Batch> batches_;
    std::vector<float> scratch_;
    std::vector<std::pair<float, const void*>> order_;
    std::vector<ImageEffect*> effects_;
    std::vector<Camera*> cameras_;
    Stats stats_;
};

}  // namespace engine::gl
