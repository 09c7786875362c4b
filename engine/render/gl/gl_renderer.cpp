// SPDX-License-Identifier: MIT
#include "engine/render/gl/gl_renderer.h"

#include <stb_image_write.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/color.h"
#include "engine/render/font_library.h"
#include "engine/render/gl/builtin_shaders.h"
#include "engine/render/image_effect.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"

namespace engine::gl {

namespace {
// Draws whole frames with OpenGL: step runs render in the Render phase, which fits one shadow map
// to the main camera and then draws each camera in depth order. A camera's scene goes into a
// pooled texture (meshes, sky, sprites, particles, text), through its image effects and a tone
// map, and ends in the window or the camera's own texture, with the UI drawn over the window last.
// The passes share one set of scratch lists and one instance buffer and refill them, so each must
// issue its draws before the next begins. They also share GL state, so a pass puts back the
// blending, culling and depth writes it changed.
glm::vec3 lin(const glm::vec4& c) {
    return {gammaToLinear(c.r), gammaToLinear(c.g), gammaToLinear(c.b)};
}
// The weights add up to 1 and alpha is ignored: pure green gives 0.7152, pure blue 0.0722.
// drawMeshes ranks glowing renderers with it.
float luminance(const glm::vec4& c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}
}  // namespace

// Needs a current GL context. When the version is too low it returns before anything is created,
// which leaves resources_ and graphics_ null; the destructor and liveTargets check for that.
GlRenderer::GlRenderer(std::function<void()> present) : present_(std::move(present)) {
    GLint major = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    if (major < 3) {
        Log::error("the renderer needs OpenGL 3.3");
        return;
    }
    resources_ = std::make_unique<GlResources>();
    graphics_ = std::make_unique<GlGraphics>(*resources_);
    ui_ = std::make_unique<GlUiPass>(*resources_, *graphics_);
    // The chain stops at the first program that fails, so later ones may be unbuilt when ok_ is
    // false, and step then draws nothing. Two toon variants are built here as a check that the
    // shader compiles; toonProgram builds the others when they are asked for.
    ok_ = toonProgram(0).valid() && toonProgram(kToonDissolve).valid() &&
          outline_.build("outline", kOutlineVertex, kOutlineFragment) &&
          shadow_.build("shadow", kShadowVertex, kShadowFragment) &&
          sky_.build("sky", kSkyVertex, kSkyFragment) &&
          present2_.build("present", kFullscreenVertex, kPresentFragment) &&
          sprite_.build("sprite", kSpriteVertex, kSpriteFragment) &&
          particle_.build("particle", kParticleVertex, kParticleFragment) &&
          text_.build("text", kTextVertex, kTextFragment) && ui_->ok();

    glGenBuffers(1, &instanceBuffer_);

    glGenTextures(1, &shadowMap_);
    glBindTexture(GL_TEXTURE_2D, shadowMap_);
    resizeShadowMap(shadowSize_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_, 0);
    // This framebuffer has depth and no colour. Without a draw and a read buffer of GL_NONE, GL
    // 3.3 may treat it as incomplete. The setting belongs to the framebuffer object, so once is
    // enough.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    // Particles: the unit quad per vertex, centre+size and colour per instance.
    const float quad[] = {-0.5f, -0.5f, 0, 0, 0.5f, -0.5f, 1, 0, 0.5f,  0.5f, 1, 1,
                          -0.5f, -0.5f, 0, 0, 0.5f, 0.5f,  1, 1, -0.5f, 0.5f, 0, 1};
    glGenVertexArrays(1, &particleVao_);
    glGenBuffers(1, &quadVbo_);
    glGenBuffers(1, &particleBuffer_);
    glBindVertexArray(particleVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // Each corner is four floats: x, y, u, v. Position is read at offset 0 and the uv two floats
    // in, both with a stride of 16 bytes.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float),
                          reinterpret_cast<void*>(2 * sizeof(float)));
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, 8 * sizeof(float), nullptr);
    // A divisor of 1 moves the attribute on once per particle instead of once per corner. A
    // particle is eight floats, centre and size in attribute 4 and colour in attribute 8, and
    // drawParticles must push them in that order.
    glVertexAttribDivisor(4, 1);
    glEnableVertexAttribArray(8);
    glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, 8 * sizeof(float),
                          reinterpret_cast<void*>(4 * sizeof(float)));
    glVertexAttribDivisor(8, 1);

    // World text: position, uv, colour, outline colour, outline width per vertex.
    glGenVertexArrays(1, &textVao_);
    glGenBuffers(1, &textBuffer_);
    glBindVertexArray(textVao_);
    glBindBuffer(GL_ARRAY_BUFFER, textBuffer_);
    // 3 + 2 + 4 + 4 + 1 = 14 floats, or 56 bytes a vertex. drawWorldText writes this layout and
    // divides by the same 14 to get its vertex count, so the three places change together.
    const GLsizei ts = 14 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, ts, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, ts, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, ts, reinterpret_cast<void*>(5 * sizeof(float)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, ts, reinterpret_cast<void*>(9 * sizeof(float)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, ts, reinterpret_cast<void*>(13 * sizeof(float)));
    glBindVertexArray(0);

    // The lists are cleared and refilled rather than rebuilt, and clear keeps the capacity, so
    // frames below these sizes do not allocate for them.
    instances_.reserve(4096);
    sorted_.reserve(4096);
    batches_.reserve(256);
    scratch_.reserve(8192);
    if (!ok_) Log::error("the renderer's shaders did not compile");
}

// Needs the GL context to be current still. Camera targets are freed by handle because their
// textures belong to others and may be gone already. This has to happen while graphics_ is alive,
// so it is done here and not left to the members.
GlRenderer::~GlRenderer() {
    if (!resources_) return;
    if (keptFrame_) graphics_->forget(*keptFrame_);
    if (previousFrame_) glDeleteSync(previousFrame_);
    for (auto& t : cameraTargets_) graphics_->forget(t.handle);
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteFramebuffers(1, &shadowFbo_);
    glDeleteTextures(1, &shadowMap_);
    glDeleteVertexArrays(1, &particleVao_);
    glDeleteBuffers(1, &particleBuffer_);
    glDeleteBuffers(1, &quadVbo_);
    glDeleteVertexArrays(1, &textVao_);
    glDeleteBuffers(1, &textBuffer_);
}

int GlRenderer::liveTargets() const {
    return graphics_ ? graphics_->targetCount() : 0;
}

// Returns the toon program for a set of flags, building it on first use. The result can be invalid
// when the build failed, so callers check valid() before drawing. The flags become defines and a
// log label: dissolve with fog gives "toon+dissolve+fog".
GlProgram& GlRenderer::toonProgram(int variant) {
    GlProgram& p = toon_[variant];
    if (!p.valid() && !toonTried_[variant]) {
        toonTried_[variant] = true;  // a variant that fails is reported once, not every frame
        // Textured meshes are rare: those variants are built when first drawn.
        std::string defines, label = "toon";
        if (variant & kToonDissolve) defines += "#define DISSOLVE\n", label += "+dissolve";
        if (variant & kToonTextured) defines += "#define TEXTURED\n", label += "+textured";
        if (variant & kToonNoShadows) defines += "#define NO_SHADOWS\n", label += "-shadows";
        if (variant & kToonNoPoints) defines += "#define NO_POINT_LIGHTS\n", label += "-points";
        if (variant & kToonFog) defines += "#define FOG\n", label += "+fog";
        p.build(label, kToonVertex, kToonFragment, defines.c_str());
    }
    return p;
}

// Switching it on makes render copy each finished frame, UI included, into a texture that
// readFrame prefers. Switching it off frees that copy at once.
void GlRenderer::keepFinishedFrame(bool keep) {
    keepFrame_ = keep;
    if (!keep && keptFrame_) graphics_->forget(*keptFrame_), keptFrame_.reset();
}

// Nothing is drawn or presented in other phases, after a failed setup or without a RenderWorld.
// Presenting comes after render, which has already placed the frame's fence.
void GlRenderer::step(Phase phase, Engine& engine) {
    if (phase != Phase::Render || !ok_) return;
    auto* world = engine.system<RenderWorld>();
    if (!world) return;
    render(*world, world->screenSize(), engine.time().time());
    if (present_) present_();
}

// Replaces the contents of the shared instance buffer. Draws that use the earlier contents must
// have been issued before this is called; a list may be empty, and then nothing is copied.
void GlRenderer::uploadInstances(const std::vector<Instance>& list) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const std::size_t bytes = list.size() * sizeof(Instance);
    // Growth at least doubles the buffer, so a slowly growing scene does not resize it each time:
    // with a capacity of 1000 bytes, a list of 1200 gives 2000.
    if (bytes > instanceCapacity_) {
        instanceCapacity_ = std::max(bytes, instanceCapacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr, GL_STREAM_DRAW);
    } else {
        // Asking for the same size with no data lets the driver hand out fresh memory while
        // earlier draws still read the old one. Writing into the old storage could make the CPU
        // wait for them, and this runs several times a frame.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr,
                     GL_STREAM_DRAW);  // orphan
    }
    if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), list.data());
}

// Draws one frame: shadows first, as every camera samples the same map, then the cameras, the UI,
// the optional copy, and last the clean-up of targets that are no longer needed.
void GlRenderer::render(RenderWorld& world, glm::ivec2 size, double) {
    const auto t0 = std::chrono::steady_clock::now();
    stats_ = {};
    // A minimized window can report a zero size; at least one pixel each way keeps the aspect
    // ratios below from dividing by zero.
    size = glm::max(size, glm::ivec2(1));

    cameras_.assign(world.cameras().begin(), world.cameras().end());
    // Insertion sort: stable like the list order, and it allocates nothing (few cameras).
    for (std::size_t i = 1; i < cameras_.size(); ++i)
        for (std::size_t j = i; j > 0 && cameras_[j]->depth < cameras_[j - 1]->depth; --j)
            std::swap(cameras_[j], cameras_[j - 1]);

    // The shadow map is fitted with the window's aspect ratio. Without a main camera hasShadow_
    // must be cleared, or the meshes would sample the map of an earlier frame.
    if (Camera* main = world.mainCamera())
        prepareShadows(world, *main, float(size.x) / float(size.y));
    else
        hasShadow_ = false;

    // Cameras tone-map straight into the window's framebuffer and the UI goes over them: no
    // frame-sized copy is kept, and the finished frame is read back from there.
    frameSize_ = size;
    // The window starts as opaque black, which is what stays when no camera draws to it. Its depth
    // is not cleared, as scenes are depth-tested in their own textures.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);

    for (Camera* cam : cameras_) {
        if (cam->targetTexture) {
            // A camera with a texture is drawn at that texture's size; the render scale does not
            // apply to it.
            renderCamera(world, *cam, {cam->targetTexture->width(), cam->targetTexture->height()}, false);
            CameraTarget* known = nullptr;
            for (auto& t : cameraTargets_)
                if (t.texture.lock() == cam->targetTexture) known = &t;
            if (!known) known = &cameraTargets_.emplace_back(CameraTarget{cam->targetTexture, 0});
            // The handle is read after the camera has drawn, because the GL side of a texture is
            // made on first use. It is stored beside a weak pointer so that the GL side can still
            // be freed once the texture itself has gone.
            known->handle = cam->targetTexture->nativeHandle;
        } else {
            // The 3D scene at the render scale; the tone map draws it up to the window's size.
            const float k = world.renderScale();
            // Scales from 0.999 up count as full size. Otherwise each side is rounded and kept at
            // 16 pixels or more: 1920 x 1080 at 0.5 gives 960 x 540, and at 0.01 it gives 19 x 16
            // instead of 19 x 11.
            const glm::ivec2 scaled =
                k >= 0.999f ? size : glm::max(glm::ivec2(glm::round(glm::vec2(size) * k)), glm::ivec2(16));
            renderCamera(world, *cam, scaled, true, size);
        }
    }

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    stats_.drawCalls += ui_->draw(world.ui(), size);
    // The copy is taken after the UI so that it holds the finished picture. A copy of another size
    // is dropped and made anew, which keeps both rectangles equal and lets the blit copy pixels
    // one to one.
    if (keepFrame_) {
        if (keptFrame_ && (keptFrame_->width() != size.x || keptFrame_->height() != size.y))
            graphics_->forget(*keptFrame_), keptFrame_.reset();
        if (!keptFrame_)
            keptFrame_ = std::make_unique<RenderTexture>(size.x, size.y, RenderTextureFormat::RGBA8, 0);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, graphics_->target(*keptFrame_).fbo);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    // Nothing throttles an offscreen surface, and a software rasterizer queues each frame's
    // binned work in memory: wait for the previous frame before this one is handed over, so at
    // most two are in flight (one still drawing while the next is built).
    if (previousFrame_) {
        // The timeout is in nanoseconds, so the wait lasts two seconds at most. Its result is not
        // looked at: after a timeout the frame goes on. The flush bit makes sure the fence has
        // been sent to the GPU, since waiting on an unsent one might not end before the timeout.
        glClientWaitSync(previousFrame_, GL_SYNC_FLUSH_COMMANDS_BIT, 2'000'000'000);
        glDeleteSync(previousFrame_);
    }
    previousFrame_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);

    graphics_->endFrame();
    resources_->collect();
    // The index stays put after an erase, because the next entry has moved into its place;
    // stepping on would skip it.
    for (std::size_t i = 0; i < cameraTargets_.size();)
        if (cameraTargets_[i].texture.expired()) {
            graphics_->forget(cameraTargets_[i].handle);
            cameraTargets_.erase(cameraTargets_.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    // The measured time includes the wait for the previous frame's fence, so a slow GPU also
    // raises this figure.
    stats_.cpuMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// Draws one camera's view. size is the resolution of the scene and its effects; frameSize is the
// window's and matters when toFrame is set. Otherwise the result goes to the camera's
// targetTexture, which must then exist.
void GlRenderer::renderCamera(RenderWorld& world, Camera& cam, glm::ivec2 size, bool toFrame,
                              glm::ivec2 frameSize) {
    const float aspect = float(size.x) / float(size.y);
    const glm::mat4 view = cam.viewMatrix(), proj = cam.projectionMatrix(aspect), viewProj = proj * view;

    Light* light = world.mainLight();

    // Without HDR the frame clips at 1 (cheaper, but nothing blooms). A camera that draws over
    // others (depth-only clear) needs alpha to blend; the others keep half the memory.
    const RenderTextureFormat format = !cam.allowHdr ? RenderTextureFormat::RGBA8
                                       : cam.clear == Camera::Clear::DepthOnly
                                           ? RenderTextureFormat::DefaultHdr
                                           : RenderTextureFormat::HdrPacked;
    RenderTexture* scene = graphics_->getTemporary(size.x, size.y, 24, format);
    // A pooled texture can come back with its depth still detached from the last camera that ran
    // effects on it, so the depth is put back before anything is drawn.
    graphics_->attachDepth(*scene, true);
    // st is used again further down, after the effects have asked for more targets. The targets
    // live in an unordered_map, whose element references survive insertions.
    GlGraphics::Target& st = graphics_->target(*scene);
    glBindFramebuffer(GL_FRAMEBUFFER, st.fbo);
    glViewport(0, 0, size.x, size.y);
    // glClear obeys the depth mask: with writes off the old depth would stay in the texture.
    glDepthMask(GL_TRUE);
    const glm::vec3 bg = lin(cam.backgroundColor);
    glClearColor(bg.r, bg.g, bg.b, cam.clear == Camera::Clear::DepthOnly ? 0.0f : 1.0f);
    // A depth-only camera starts from transparent black, so that pixels nothing covers carry alpha
    // 0 into the blended tone map and let the earlier cameras show through.
    if (cam.clear == Camera::Clear::DepthOnly) glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    // A lower quality draws the camera's fog while lighting the meshes, in place of its pass.
    fog_ = glm::vec4(0.0f);
    if (world.quality().fog && world.quality().fogInShading) {
        cam.imageEffects(effects_);
        // The colour goes to rgb and the density to w, where drawMeshes takes a value above 0 as
        // fog being on. With several such effects the last one wins. An effect that gives no
        // parameters is left to run as a pass of its own.
        for (const ImageEffect* e : effects_) {
            glm::vec3 c;
            float density = 0.0f;
            if (e->effectKind() == ImageEffect::Kind::Fog && e->fogParameters(c, density))
                fog_ = glm::vec4(lin(glm::vec4(c, 1.0f)), density);
        }
    }
    drawMeshes(world, viewProj, cam, aspect);

    if (cam.clear == Camera::Clear::SkyGradient) {
        // LEQUAL lets a surface right at the far plane pass against the cleared depth of 1. Depth
        // writes are off, so sky pixels keep that cleared depth for the effects that read it.
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_FALSE);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        sky_.use();
        sky_.set("uInvViewProj", glm::inverse(viewProj));
        sky_.set("uTop", glm::vec3(cam.skyTop)), sky_.set("uHorizon", glm::vec3(cam.skyHorizon)),
            sky_.set("uBottom", glm::vec3(cam.skyBottom));
        sky_.set("uSunDir", light ? light->direction() : glm::vec3(0, -1, 0));
        // The colour is clamped at zero before the power, as a negative base has no defined
        // result. Without a main light the sun is black, and the stand-by direction above just
        // keeps the uniform filled.
        sky_.set("uSunColor",
                 light ? glm::pow(glm::max(glm::vec3(light->color), glm::vec3(0.0f)), glm::vec3(2.2f))
                       : glm::vec3(0.0f));
        graphics_->drawFullscreen();
        ++stats_.drawCalls;
    }

    glEnable(GL_DEPTH_TEST);

    // Sprites write depth, so particles behind them are hidden by the test. Text comes last
    // because it ignores depth and would otherwise be painted over.
    drawSprites(world, cam, viewProj, aspect);
    drawParticles(world, cam, viewProj, aspect);
    drawWorldText(world, cam, viewProj, aspect);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);

    // Image effects, in component order, each from the last result into the other of two
    // frame-sized textures: the scene's own colour is free once the first effect has read it.
    // Its depth comes off its framebuffer then, as effects read it as the camera's depth.
    const float n = cam.nearClip, f = cam.farClip;
    // Factors that turn a depth value d back into a distance: 1 / (z * d + w). With near 0.3 and
    // far 300, f / n is 1000, so z is -3.33 and w is 3.3333; d = 0 gives 0.3 and d = 1 gives 300.
    // In the same way 1 / (x * d + y) gives the distance as a share of far.
    const glm::vec4 zParams(1.0f - f / n, f / n, (1.0f - f / n) / f, (f / n) / f);
    // The list is fetched again, then trimmed to what the quality settings allow, before its
    // emptiness decides whether the depth has to come off.
    cam.imageEffects(effects_);
    {
        const RenderQuality& q = world.quality();
        glm::vec3 unusedColor;
        float unusedDensity;
        std::erase_if(effects_, [&](const ImageEffect* e) {
            switch (e->effectKind()) {
                case ImageEffect::Kind::Bloom:
                    return !q.bloom;
                case ImageEffect::Kind::Fog:
                    // Fog the meshes were already lit with must not run again as a pass, or it
                    // would be applied twice. The call is made for its return value; the same test
                    // chose the fog before drawMeshes.
                    return !q.fog || (q.fogInShading && e->fogParameters(unusedColor, unusedDensity));
                case ImageEffect::Kind::DepthOfField:
                    return !q.depthOfField;
                case ImageEffect::Kind::Other:
                    break;
            }
            return false;
        });
    }
    if (!effects_.empty()) graphics_->attachDepth(*scene, false);
    RenderTexture* current = scene;
    RenderTexture* spare = nullptr;
    RenderTexture* other = nullptr;  // the second texture, taken from the pool
    // With three effects the first reads scene and writes other, the second reads other and writes
    // scene, and the third reads scene and writes other. One extra texture serves a chain of any
    // length, and current ends on the last result.
    for (ImageEffect* e : effects_) {
        RenderTexture* next = spare;
        if (!next) next = other = graphics_->getTemporary(size.x, size.y, 0, format);
        graphics_->setCamera(st.depth, zParams, next);
        // Counted after the second texture is taken, so a difference afterwards comes from the
        // effect itself. It is logged and the frame goes on.
        const int before = graphics_->temporariesInUse();
        e->onRenderImage(*graphics_, *current, next);
        if (graphics_->temporariesInUse() != before)
            Log::warning("an image effect kept a temporary render texture past its call");
        spare = current;
        current = next;
    }
    // Takes the depth texture and output away again, since both belong to this camera's pooled
    // textures, which are about to be released.
    graphics_->setCamera(0, zParams, nullptr);

    // Tone-map into the frame (or the camera's texture). A scene drawn smaller is tone-mapped at
    // its own size and then stretched with filtering: the tone map is the costliest pass per
    // pixel, and the stretch is a plain copy.
    const bool stretch = toFrame && size != frameSize && cam.clear != Camera::Clear::DepthOnly;
    RenderTexture* mapped = nullptr;
    // A blit replaces pixels and cannot blend, so a depth-only camera does not take this path: it
    // is tone-mapped straight into the window, where the full-screen draw can be blended.
    if (stretch) {
        mapped = graphics_->getTemporary(size.x, size.y, 0, RenderTextureFormat::RGBA8);
        glBindFramebuffer(GL_FRAMEBUFFER, graphics_->target(*mapped).fbo);
        glViewport(0, 0, size.x, size.y);
    } else if (toFrame) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, frameSize.x, frameSize.y);
    } else {
        GlGraphics::Target& out = graphics_->target(*cam.targetTexture);
        glBindFramebuffer(GL_FRAMEBUFFER, out.fbo);
        glViewport(0, 0, out.width, out.height);
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // The camera's picture is laid over what earlier cameras left in the target. For the others
    // blending stays off and the draw replaces every pixel.
    if (cam.clear == Camera::Clear::DepthOnly) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    present2_.use();
    glActiveTexture(GL_TEXTURE0);
    // current is the scene itself when no effect ran, so this reads the right texture in both
    // cases.
    glBindTexture(GL_TEXTURE_2D, graphics_->target(*current).color);
    present2_.set("_MainTex", 0);
    present2_.set("uExposure", 1.0f);
    graphics_->drawFullscreen();
    ++stats_.drawCalls;
    glDisable(GL_BLEND);
    if (mapped) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, graphics_->target(*mapped).fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // The filtered stretch goes from the scene's size to the window's, for example from 960 x
        // 540 to 1920 x 1080. Linear filtering is allowed here because colour alone is copied.
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, frameSize.x, frameSize.y, GL_COLOR_BUFFER_BIT,
                          GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        ++stats_.drawCalls;
        graphics_->releaseTemporary(mapped);
    }
    // Released after the tone map has read its input, since current is one of the two. other is
    // null when no effect ran.
    if (other) graphics_->releaseTemporary(other);
    graphics_->releaseTemporary(scene);
}

// Decides whether this frame has shadows and what area they cover. hasShadow_ starts as false and
// is set at the end of shadowPass, so a missing light or a quality without shadows leaves the
// meshes unshadowed.
void GlRenderer::prepareShadows(RenderWorld& world, const Camera& cam, float aspect) {
    // The sun's shadow map, fitted around where the main camera looks at the play plane (z = 0);
    // every camera of the frame uses it.
    Light* light = world.mainLight();
    hasShadow_ = false;
    if (light && light->shadows && world.quality().shadows) {
        if (world.quality().shadowMapSize != shadowSize_) resizeShadowMap(world.quality().shadowMapSize);
        const glm::vec3 pos = cam.transform().position(),
                        fwd = cam.transform().rotation() * glm::vec3(0, 0, -1);
        // The distance to the focus when the view ray runs along the plane or away from it and so
        // never meets it.
        float dist = 12.0f;
        // Solves pos.z + fwd.z * dist = 0. From z = 10 looking straight at the plane, dist is 10;
        // at a slant with fwd.z = -0.5 it is 20. The first test keeps a nearly parallel ray from
        // dividing by almost zero.
        if (std::abs(fwd.z) > 1e-3f && -pos.z / fwd.z > 0.0f) dist = -pos.z / fwd.z;
        const glm::vec3 focus = pos + fwd * dist;
        // A positive extent set on the light is used as it is; zero or less asks for one fitted to
        // the camera.
        float extent = light->shadowExtent;
        if (extent <= 0.0f) {
            // What the camera sees around the focus, with room for the scenery just behind it.
            const float halfH = dist * std::tan(glm::radians(cam.fieldOfView) * 0.5f);
            // Half the larger side of the view plus a margin. At distance 10, a 60 degree view and
            // 16:9, halfH is 5.77 and the half width 10.26, so the extent is 10.26 * 1.25 + 2 =
            // 14.8 units each way.
            extent = std::max(halfH, halfH * aspect) * 1.25f + 2.0f;
        }
        shadowPass(world, *light, focus, extent);
    }
}

// Draws the depth of everything that casts a shadow, as seen along the light, into the shadow map.
// It leaves lightViewProj_ for drawMeshes and sets hasShadow_ when done. extent must be above
// zero, as it is half the width of the covered square.
void GlRenderer::shadowPass(RenderWorld& world, const Light& light, const glm::vec3& focusIn, float extent) {
    const float e = extent;
    const glm::vec3 dir = light.direction();
    // lookAt breaks down when the up vector is parallel to the view direction, so a light shining
    // almost straight up or down uses z as its up instead.
    const glm::vec3 up = std::abs(dir.y) > 0.95f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // The eye sits 60 units before the focus. With the near and far planes at 1 and 140, casters
    // count from 59 units before the focus to 80 beyond it.
    glm::mat4 view = glm::lookAt(focusIn - dir * 60.0f, focusIn, up);
    // Snap the centre to whole texels so shadows do not shimmer as the camera glides.
    const float texel = 2.0f * e / shadowSize_;
    glm::vec4 c = view * glm::vec4(focusIn, 1.0f);
    c.x = std::floor(c.x / texel) * texel, c.y = std::floor(c.y / texel) * texel;
    const glm::mat4 proj = glm::ortho(c.x - e, c.x + e, c.y - e, c.y + e, 1.0f, 140.0f);
    lightViewProj_ = proj * view;
    const Frustum lf(lightViewProj_);

    instances_.clear();
    sorted_.clear();
    for (Renderer* r : world.renderers()) {
        // Blended materials cast nothing, and both the renderer and its material can opt out.
        // Culling uses the light's frustum and not the camera's, as something out of view can
        // still throw its shadow into it.
        if (r->kind() != Renderer::Kind::Mesh || !r->castShadows) continue;
        auto* mr = static_cast<MeshRenderer*>(r);
        if (!mr->mesh || !mr->sharedMaterial() || !mr->sharedMaterial()->castShadows) continue;
        if (mr->sharedMaterial()->blend != BlendMode::Opaque) continue;
        if (!lf.intersects(mr->worldBounds())) continue;
        // Double-sided surfaces (open shapes) go last and are drawn without culling.
        const std::uint64_t open = mr->sharedMaterial()->doubleSided ? 1 : 0;
        // Bit 63 marks double-sided and the rest is the mesh id. The material plays no further
        // part, since depth alone is drawn, so objects with different materials but the same mesh
        // can share one draw.
        sorted_.emplace_back((open << 63) | (mr->mesh->id() & 0x7fffffffffffffffu), mr);
    }
    std::sort(sorted_.begin(), sorted_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Filled in sorted order, so that index i means the same object in both lists; the draw loop
    // below relies on it. This pass sets the matrix and leaves the other fields zero.
    for (const auto& [id, mr] : sorted_) instances_.push_back({mr->transform().worldMatrix(), {}, {}, {}});
    stats_.shadowCasters = static_cast<int>(instances_.size());
    uploadInstances(instances_);

    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glViewport(0, 0, shadowSize_, shadowSize_);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Pushes the stored depth slightly away from the light, more on steep slopes. Otherwise
    // rounding would make surfaces shadow themselves in stripes.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    // Closed shapes cast with their far sides: half the triangles reach the rasterizer, and the
    // lit sides keep clear of their own shadow.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    shadow_.use();
    shadow_.set("uLightViewProj", lightViewProj_);
    // Each run of equal keys is one instanced draw. Keys A, A, B give a draw of two instances from
    // offset 0 and one of a single instance from offset 2.
    for (std::size_t i = 0; i < sorted_.size();) {
        std::size_t j = i;
        while (j < sorted_.size() && sorted_[j].first == sorted_[i].first) ++j;
        // Culling is not switched back on inside the loop. That works because the key sorts
        // double-sided surfaces last.
        if (sorted_[i].first >> 63) glDisable(GL_CULL_FACE);
        auto& gm = resources_->mesh(sorted_[i].second->mesh);
        glBindVertexArray(gm.vao);
        // GL 3.3 has no draw call that takes a first instance, so the instance attributes are
        // pointed at the run's byte offset instead.
        resources_->bindInstances(instanceBuffer_, i * sizeof(Instance));
        glDrawElementsInstanced(GL_TRIANGLES, gm.count, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(j - i));
        ++stats_.drawCalls;
        i = j;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glCullFace(GL_BACK);
    glDisable(GL_CULL_FACE);
    hasShadow_ = true;
}

// Collects the visible meshes, groups those with the same material and mesh into batches, picks
// the point lights, and draws the batches and then their outlines. It expects hasShadow_,
// lightViewProj_ and fog_ to be settled for this camera.
void GlRenderer::drawMeshes(RenderWorld& world, const glm::mat4& viewProj, const Camera& cam, float) {
    const Frustum fr(viewProj);
    const glm::mat4 view = cam.viewMatrix();
    sorted_.clear();
    for (Renderer* r : world.renderers()) {
        if (r->kind() != Renderer::Kind::Mesh) continue;
        auto* mr = static_cast<MeshRenderer*>(r);
        if (!mr->mesh || mr->mesh->indices.empty() || !mr->sharedMaterial()) continue;
        if (!fr.intersects(mr->worldBounds())) continue;
        // Opaque first, then blended; inside each, grouped by material and mesh.
        const Material& m = *mr->sharedMaterial();
        // Bit 63 is blended, bits 32 to 62 hold the material id and the low 32 the mesh id. An
        // opaque pair of material 5 and mesh 9 gets 0x0000000500000009. Equal keys end up side by
        // side, which is what the batching below needs.
        std::uint64_t key = (static_cast<std::uint64_t>(m.blend != BlendMode::Opaque) << 63) |
                            (m.id() << 32) | (mr->mesh->id() & 0xffffffffu);
        sorted_.emplace_back(key, mr);
    }
    std::sort(sorted_.begin(), sorted_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    instances_.clear();
    batches_.clear();
    for (std::size_t i = 0; i < sorted_.size(); ++i) {
        const MeshRenderer* mr = sorted_[i].second;
        const Material& m = *mr->sharedMaterial();
        const MaterialPropertyBlock& pb = mr->properties();
        Instance in;
        in.model = mr->transform().worldMatrix();
        // Overrides from the property block travel as instance data, so objects that differ in
        // colour, glow or dissolve still share a batch.
        in.color = pb.color ? *pb.color : m.color;
        in.emission = pb.emission ? *pb.emission : m.emission;
        in.params = {pb.dissolve ? *pb.dissolve : m.getFloat("_DissolveAmount", 0.0f),
                     pb.emissionScale ? *pb.emissionScale : 1.0f, mr->receiveShadows ? 1.0f : 0.0f, 0.0f};
        // A batch opens when the key changes, with a count of 0 and a depth so large that the
        // first instance replaces it.
        if (i == 0 || sorted_[i].first != sorted_[i - 1].first)
            batches_.push_back({mr, instances_.size(), 0, 1e30f, false});
        Batch& b = batches_.back();
        ++b.count;
        // One dissolving instance moves the whole batch to the dissolve variant, because a batch
        // is drawn with a single program.
        b.dissolve = b.dissolve || in.params.x > 0.0f;
        // The view looks along -z, so the negated z is the distance ahead: z = -7 becomes 7. The
        // batch keeps the distance of its nearest instance.
        b.depth = std::min(b.depth, -(view * in.model[3]).z);
        instances_.push_back(in);
    }
    // Opaque near to far (the depth test then skips hidden work), blended far to near.
    std::sort(batches_.begin(), batches_.end(), [](const Batch& a, const Batch& b) {
        const bool ta = a.first->sharedMaterial()->blend != BlendMode::Opaque,
                   tb = b.first->sharedMaterial()->blend != BlendMode::Opaque;
        // When just one of the two is blended, a comes first if b is the blended one. Sorting
        // moves batches and not instances, and each offset still points at its own run.
        if (ta != tb) return tb;
        return ta ? a.depth > b.depth : a.depth < b.depth;
    });
    stats_.instances += static_cast<int>(instances_.size());
    uploadInstances(instances_);

    // The few brightest glowing renderers light their surroundings.
    glm::vec4 pointPos[4], pointColor[4];
    int points = 0;
    {
        // Keeps the four brightest seen so far. Once full, a brighter newcomer replaces the
        // dimmest: with 5, 3, 8 and 2 held, a 4 takes the place of the 2. All meshes are looked
        // at, not just visible ones, since a glow can reach into view from outside.
        std::pair<float, const MeshRenderer*> best[4];
        for (Renderer* r : world.renderers()) {
            if (r->kind() != Renderer::Kind::Mesh) continue;
            auto* mr = static_cast<MeshRenderer*>(r);
            float l = luminance(mr->giEmission);
            if (l <= 0.01f) continue;
            if (points < 4)
                best[points++] = {l, mr};
            else {
                auto* low = std::min_element(best, best + 4,
                                             [](const auto& a, const auto& b) { return a.first < b.first; });
                if (l > low->first) *low = {l, mr};
            }
        }
        // Lower qualities keep the brightest few (or none).
        const int keep = std::min(points, world.quality().pointLights);
        // Brightest first, so that cutting the count to keep drops the dimmest.
        std::sort(best, best + points, [](const auto& a, const auto& b) { return a.first > b.first; });
        points = keep;
        for (int i = 0; i < points; ++i) {
            // The position's w carries the light's range.
            pointPos[i] = glm::vec4(best[i].second->transform().position(), best[i].second->giRange);
            pointColor[i] = best[i].second->giEmission;
        }
    }

    const Light* light = world.mainLight();
    // Without a shadow map or point lights the program is built without them: a software
    // rasterizer pays for a branch's both sides.
    const int lean =
        (hasShadow_ ? 0 : kToonNoShadows) | (points ? 0 : kToonNoPoints) | (fog_.w > 0.0f ? kToonFog : 0);
    // One bit per variant, so the set fits as long as there are no more than 32 of them. Variants
    // in the set get their uniforms below, once each, rather than once per batch.
    unsigned variants = 1u << lean;  // the first one is current when the loop below starts
    for (Batch& b : batches_) {
        b.variant = lean | (b.dissolve ? kToonDissolve : 0) |
                    (b.first->sharedMaterial()->mainTexture ? kToonTextured : 0);
        variants |= 1u << b.variant;
    }
    // Uniforms belong to a program, so each one in use needs its own copy. Counting down makes
    // lean the last program bound, as the others are lean with more bits added and so have higher
    // numbers; current starts from that.
    for (int v = kToonVariants - 1; v >= 0; --v) {
        if (!(variants & (1u << v))) continue;
        GlProgram& toon = toonProgram(v);
        if (!toon.valid()) continue;
        toon.use();
        toon.set("uViewProj", viewProj);
        toon.set("uLightViewProj", lightViewProj_);
        toon.set("uCameraPos", cam.transform().position());
        if (light) {
            toon.set("uLightDir", light->direction());
            toon.set("uLightColor", lin(light->color) * light->intensity);
            toon.set("uAmbientSky", lin(light->ambientSky) * light->ambientIntensity);
            toon.set("uAmbientGround", lin(light->ambientGround) * light->ambientIntensity);
            // Four settings share one vector; w tells the shader whether the shadow map holds this
            // frame's shadows.
            toon.set("uShade", glm::vec4(light->toonSharpness, light->shadowStrength, light->shadowSoftness,
                                         hasShadow_ ? 1.0f : 0.0f));
        } else {
            // With no main light the light colour is black and the ambient full white, so meshes
            // show their plain colours rather than going dark.
            toon.set("uLightDir", glm::vec3(0, -1, 0));
            toon.set("uLightColor", glm::vec3(0.0f));
            toon.set("uAmbientSky", glm::vec3(1.0f));
            toon.set("uAmbientGround", glm::vec3(1.0f));
            toon.set("uShade", glm::vec4(0.5f, 0.0f, 1.0f, 0.0f));
        }
        toon.set("uShadowTexel", glm::vec2(1.0f / shadowSize_));
        toon.set("uPointCount", points);
        toon.set("uFog", fog_);
        if (points) {
            glUniform4fv(toon.location("uPointPos"), points, &pointPos[0][0]);
            glUniform4fv(toon.location("uPointColor"), points, &pointColor[0][0]);
        }
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, shadowMap_);
        toon.set("uShadowMap", 1);
        toon.set("uMainTex", 0);
    }
    // The loop above left unit 1 active for the shadow map. Batches bind their texture without
    // choosing a unit, so unit 0 has to be active or they would replace the shadow map.
    glActiveTexture(GL_TEXTURE0);

    GlProgram* current = &toon_[lean];
    for (const Batch& b : batches_) {
        const Material& m = *b.first->sharedMaterial();
        // Each batch sets its full blending, depth-write and culling state, so it does not depend
        // on the one before it. Blended surfaces leave depth alone, or they would hide what is
        // drawn behind them later.
        if (m.blend == BlendMode::Opaque) {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
        } else {
            glEnable(GL_BLEND);
            glDepthMask(GL_FALSE);
            if (m.blend == BlendMode::Additive)
                glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            else
                glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        }
        if (m.doubleSided)
            glDisable(GL_CULL_FACE);
        else
            glEnable(GL_CULL_FACE);
        GlProgram& toon = toon_[b.variant];
        // A variant that failed to build leaves its batches undrawn; the rest of the frame goes
        // on.
        if (!toon.valid()) continue;
        if (current != &toon) toon.use(), current = &toon;
        toon.set("uUnlit", m.unlit ? 1.0f : 0.0f);
        if (m.mainTexture) glBindTexture(GL_TEXTURE_2D, resources_->texture(m.mainTexture));
        auto& gm = resources_->mesh(b.first->mesh);
        glBindVertexArray(gm.vao);
        resources_->bindInstances(instanceBuffer_, b.offset * sizeof(Instance));
        glDrawElementsInstanced(GL_TRIANGLES, gm.count, GL_UNSIGNED_INT, nullptr, b.count);
        ++stats_.drawCalls;
        stats_.triangles += static_cast<long>(gm.count / 3) * b.count;
    }
    // Ink lines: back faces pushed out along the normals, behind the shape's own front.
    bool outlineReady = false;
    for (const Batch& b : batches_) {
        const Material& m = *b.first->sharedMaterial();
        // Blended and dissolving batches get no line. The test looks at the whole batch, so one
        // dissolving instance takes the outlines off all of them.
        if (m.outlineWidth <= 0.0f || m.blend != BlendMode::Opaque || b.dissolve) continue;
        // The state is set at the first outlined batch, so a view without outlines pays for no
        // program switch. Later batches change the width and colour alone.
        if (!outlineReady) {
            outline_.use();
            outline_.set("uViewProj", viewProj);
            glEnable(GL_CULL_FACE);
            glCullFace(GL_FRONT);
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
            outlineReady = true;
        }
        outline_.set("uWidth", m.outlineWidth);
        outline_.set("uColor", lin(m.outlineColor));
        auto& gm = resources_->mesh(b.first->mesh);
        glBindVertexArray(gm.vao);
        resources_->bindInstances(instanceBuffer_, b.offset * sizeof(Instance));
        glDrawElementsInstanced(GL_TRIANGLES, gm.count, GL_UNSIGNED_INT, nullptr, b.count);
        ++stats_.drawCalls;
    }
    // Culls back faces again, as the front-face setting would otherwise carry over to the next
    // view's meshes.
    glCullFace(GL_BACK);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

// Draws sprites from far to near so that blending layers correctly. Each quad gets its matrix from
// the camera's rotation, and the instances follow the order of order_.
void GlRenderer::drawSprites(RenderWorld& world, const Camera& cam, const glm::mat4& viewProj, float) {
    const Frustum fr(viewProj);
    const glm::mat4 view = cam.viewMatrix();
    const glm::quat camRot = cam.transform().rotation();
    order_.clear();
    for (Renderer* r : world.renderers()) {
        if (r->kind() != Renderer::Kind::Sprite || !fr.intersects(r->worldBounds())) continue;
        const float depth = -(view * glm::vec4(r->transform().position(), 1.0f)).z;
        // The sorting order acts as a small shift towards the camera, 0.001 units a step, and not
        // as a strict layer. A sprite at 10 with order 2 sorts as 9.998 and is drawn after one at
        // 9.999, but not after one at 9.
        order_.emplace_back(depth - r->sortingOrder * 1e-3f, r);
    }
    if (order_.empty()) return;
    std::sort(order_.begin(), order_.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    instances_.clear();
    for (const auto& [d, p] : order_) {
        const auto* s = static_cast<const SpriteRenderer*>(p);
        // The scale enters the ratio of width to height that is sent with the corner radius: a 2 x
        // 1 sprite gives 2. A height of nearly zero uses 1 instead of dividing by it.
        const glm::vec3 sc = s->transform().lossyScale();
        const float aspect =
            std::abs(s->size.y * sc.y) > 1e-6f ? std::abs(s->size.x * sc.x / (s->size.y * sc.y)) : 1.0f;
        instances_.push_back(
            {s->quadMatrix(camRot), s->color, {}, {s->cornerRadius, aspect, s->texture ? 1.0f : 0.0f, 0.0f}});
    }
    uploadInstances(instances_);
    sprite_.use();
    sprite_.set("uViewProj", viewProj);
    sprite_.set("uMainTex", 0);
    glEnable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    auto& quad = resources_->staticMesh(Mesh::quad());
    glBindVertexArray(quad.vao);
    // Runs of sprites with the same texture and blending share a draw call.
    for (std::size_t i = 0; i < order_.size();) {
        // Merging neighbours alone keeps the far-to-near order: textures A, A, B, A make three
        // draws, not two.
        const auto* first = static_cast<const SpriteRenderer*>(order_[i].second);
        std::size_t j = i + 1;
        while (j < order_.size()) {
            const auto* s = static_cast<const SpriteRenderer*>(order_[j].second);
            if (s->texture != first->texture || s->additive != first->additive) break;
            ++j;
        }
        if (first->additive)
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        else
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glBindTexture(GL_TEXTURE_2D, resources_->texture(first->texture));
        resources_->bindInstances(instanceBuffer_, i * sizeof(Instance));
        glDrawElementsInstanced(GL_TRIANGLES, quad.count, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(j - i));
        ++stats_.drawCalls;
        i = j;
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Builds each visible system's particles on the CPU as one instance apiece and draws them as quads
// that face the camera, using its right and up axes. They are tested against the scene's depth but
// do not write it, so particles do not cut each other out.
void GlRenderer::drawParticles(RenderWorld& world, const Camera& cam, const glm::mat4& viewProj, float) {
    const Frustum fr(viewProj);
    const glm::quat camRot = cam.transform().rotation();
    particle_.use();
    particle_.set("uViewProj", viewProj);
    particle_.set("uCamRight", camRot * glm::vec3(1, 0, 0));
    particle_.set("uCamUp", camRot * glm::vec3(0, 1, 0));
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(particleVao_);
    for (Renderer* r : world.renderers()) {
        if (r->kind() != Renderer::Kind::Particles) continue;
        auto* ps = static_cast<ParticleSystem*>(r);
        if (ps->particleCount() == 0 || !fr.intersects(ps->worldBounds())) continue;
        // Lower qualities draw a share of each system's particles (all of them are simulated).
        const int count =
            std::max(1, static_cast<int>(std::ceil(ps->particleCount() * world.quality().particles)));
        // Local particles are moved into the world here, and their size follows the x scale alone.
        // World-space ones are used as stored, so moving the emitter leaves them behind.
        const bool local = ps->simulationSpace == ParticleSystem::Space::Local;
        const glm::mat4 m = local ? ps->transform().worldMatrix() : glm::mat4(1.0f);
        const float scale = local ? ps->transform().lossyScale().x : 1.0f;
        scratch_.clear();
        const ParticleSystem::Particle* p = ps->particles();
        // count is the quality's share rounded up, and at least 1: ten particles at 0.25 draw the
        // first three in the array.
        for (int i = 0; i < count; ++i) {
            // t runs from 0 at birth to 1 at the end of life. The end values are factors on the
            // particle's own: with endSize 0 and t = 0.5 a particle has half its size.
            const float t = p[i].age / p[i].lifetime;
            const glm::vec3 pos = local ? glm::vec3(m * glm::vec4(p[i].position, 1.0f)) : p[i].position;
            const glm::vec4 c = p[i].color * glm::mix(glm::vec4(1.0f), ps->endColor, t);
            const float size = p[i].size * glm::mix(1.0f, ps->endSize, t) * scale;
            scratch_.insert(scratch_.end(), {pos.x, pos.y, pos.z, size, c.r, c.g, c.b, c.a});
        }
        // Each system gets new storage, so the draw of the system before keeps its own data.
        glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch_.size() * sizeof(float)),
                     scratch_.data(), GL_STREAM_DRAW);
        if (ps->additive)
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        else
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDrawArraysInstanced(GL_TRIANGLES, 0, 6, count);
        ++stats_.drawCalls;
        stats_.particles += count;
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Lays out all visible labels on the CPU as triangles that face the camera and draws them in one
// call, which works because they share one atlas. Colours and outline travel with the vertices, so
// labels can differ in them.
void GlRenderer::drawWorldText(RenderWorld& world, const Camera& cam, const glm::mat4& viewProj, float) {
    const Frustum fr(viewProj);
    const glm::quat camRot = cam.transform().rotation();
    const glm::vec3 right = camRot * glm::vec3(1, 0, 0), up = camRot * glm::vec3(0, 1, 0);
    FontLibrary& fonts = FontLibrary::instance();
    const float inv = 1.0f / FontLibrary::kAtlasSize;
    scratch_.clear();
    for (Renderer* r : world.renderers()) {
        if (r->kind() != Renderer::Kind::Text || !fr.intersects(r->worldBounds())) continue;
        auto* tr = static_cast<TextRenderer*>(r);
        if (tr->text.empty()) continue;
        const float worldSize = tr->size * tr->transform().lossyScale().y;
        const float px = 64.0f;  // layout size; then scaled to world units
        // Two scales: gs takes baked glyph pixels to the 64-pixel layout, and k takes the layout
        // to world units. A label of world size 0.5 has k = 0.5 / 64, about 0.0078.
        const float k = worldSize / px, gs = px / FontLibrary::kBakeSize;
        const float width = fonts.measure(tr->face, tr->text, px);
        const glm::vec3 origin = tr->transform().position();
        // Starting at minus half the measured width centres the line on the object's position.
        float x = -width * 0.5f;
        const float baseline = -px * 0.5f + fonts.ascent(tr->face, px) * 0.85f;
        std::uint32_t prev = 0;
        for (std::size_t i = 0; i < tr->text.size();) {
            // decodeUtf8 moves i past the bytes it has read, which is why the loop has no step of
            // its own.
            std::uint32_t cp = FontLibrary::decodeUtf8(tr->text, i);
            if (prev) x += fonts.kerning(tr->face, prev, cp, px);
            const auto& g = fonts.glyph(tr->face, cp);
            // A glyph without pixels, such as a space, adds no triangles but still moves the pen
            // on below.
            if (g.w > 0) {
                const float x0 = x + g.xoff * gs, y0 = baseline + g.yoff * gs, x1 = x0 + g.w * gs,
                            y1 = y0 + g.h * gs;
                // Atlas pixels become texture coordinates from 0 to 1 by dividing by the atlas
                // size.
                const float u0 = g.x * inv, v0 = g.y * inv, u1 = (g.x + g.w) * inv, v1 = (g.y + g.h) * inv;
                auto vert = [&](float vx, float vy, float u, float v) {
                    // Layout y grows downwards; the world's grows up.
                    glm::vec3 p = origin + right * (vx * k) - up * (vy * k);
                    const glm::vec4& c = tr->color;
                    const glm::vec4& o = tr->outlineColor;
                    scratch_.insert(scratch_.end(), {p.x, p.y, p.z, u, v, c.r, c.g, c.b, c.a, o.r, o.g, o.b,
                                                     o.a, tr->outlineWidth});
                };
                // Two triangles that share the diagonal from (x0, y0) to (x1, y1), six vertices
                // for each glyph.
                vert(x0, y0, u0, v0), vert(x1, y0, u1, v0), vert(x1, y1, u1, v1);
                vert(x0, y0, u0, v0), vert(x1, y1, u1, v1), vert(x0, y1, u0, v1);
            }
            x += g.advance * gs;
            prev = cp;
        }
    }
    if (scratch_.empty()) return;
    text_.use();
    text_.set("uViewProj", viewProj);
    text_.set("uAtlas", 0);
    text_.set("uLinearOut", 1.0f);
    text_.set("uAlphaCut", 0.3f);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, resources_->texture(fonts.atlas()));
    glBindVertexArray(textVao_);
    glBindBuffer(GL_ARRAY_BUFFER, textBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch_.size() * sizeof(float)), scratch_.data(),
                 GL_STREAM_DRAW);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Floating text reads over the world, and writes its depth for the image effects.
    glDepthMask(GL_TRUE);
    // The test is set to pass everywhere instead of being disabled, because GL writes no depth
    // while the depth test is off.
    glDepthFunc(GL_ALWAYS);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(scratch_.size() / 14));
    ++stats_.drawCalls;
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Measures how fast the GPU fills pixels, as milliseconds for one full-screen sky pass per million
// pixels. Returns 0 when the renderer is not usable or frames is below 1. It waits for the GPU
// repeatedly, so it stalls whatever else is being drawn.
double GlRenderer::measureFillMs(int frames) {
    if (!ok_ || frames < 1) return 0.0;
    const glm::ivec2 size(1280, 720);
    const int passes = 16;
    RenderTexture* target = graphics_->getTemporary(size.x, size.y, 0, RenderTextureFormat::HdrPacked);
    glBindFramebuffer(GL_FRAMEBUFFER, graphics_->target(*target).fbo);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    sky_.use();
    const glm::mat4 viewProj = glm::perspective(glm::radians(50.0f), 16.0f / 9.0f, 0.3f, 400.0f);
    sky_.set("uInvViewProj", glm::inverse(viewProj));
    sky_.set("uTop", glm::vec3(0.3f, 0.5f, 0.9f)), sky_.set("uHorizon", glm::vec3(0.8f, 0.9f, 1.0f)),
        sky_.set("uBottom", glm::vec3(0.9f, 0.9f, 0.8f));
    sky_.set("uSunDir", glm::normalize(glm::vec3(0.3f, -0.8f, -0.5f)));
    sky_.set("uSunColor", glm::vec3(1.0f));
    // The first frame also compiles the pass; it is not counted.
    graphics_->drawFullscreen();
    // Waits for the warm-up draw, so that none of its work falls into the measured time.
    glFinish();
    const auto t0 = std::chrono::steady_clock::now();
    for (int f = 0; f < frames; ++f) {
        for (int p = 0; p < passes; ++p) graphics_->drawFullscreen();
        // Draw calls return before the GPU is done; without this wait the clock would measure
        // little more than the time to queue them.
        glFinish();
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    graphics_->releaseTemporary(target);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The target has 0.9216 million pixels. Ten frames make 160 passes, so 160 ms in total is 1 ms
    // a pass, and the result is 1 / 0.9216 = 1.085.
    return ms / (frames * passes) / (size.x * size.y * 1e-6);
}

// Gives the shadow map new storage under the same texture name, so shadowFbo_ keeps its
// attachment. The old contents are lost; prepareShadows calls this just before shadowPass draws
// the map again.
void GlRenderer::resizeShadowMap(int size) {
    shadowSize_ = size;
    glBindTexture(GL_TEXTURE_2D, shadowMap_);
    // 16 bits keep depth steps of about 2 mm over the light's 139 m range, at half the memory.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, shadowSize_, shadowSize_, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_SHORT, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
}

// Copies the last finished frame out as RGBA, top row first, and returns false while none has been
// drawn. It waits for the GPU to finish the frame.
bool GlRenderer::readFrame(std::vector<unsigned char>& rgba, int& width, int& height) {
    if (frameSize_.x <= 0) return false;
    width = frameSize_.x, height = frameSize_.y;
    rgba.resize(static_cast<std::size_t>(width) * height * 4);
    // The kept copy comes first, since the window's framebuffer may not hold the picture any more
    // after presenting. Without a copy the window is read.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, keptFrame_ ? graphics_->target(*keptFrame_).fbo : 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL rows run bottom-up; images top-down.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<unsigned char> tmp(row);
    // Swaps rows from the outside in. With five rows, 0 and 4 change places, then 1 and 3, and the
    // middle one stays.
    for (int y = 0; y < height / 2; ++y) {
        unsigned char* a = rgba.data() + y * row;
        unsigned char* b = rgba.data() + (height - 1 - y) * row;
        std::copy(a, a + row, tmp.data());
        std::copy(b, b + row, a);
        std::copy(tmp.data(), tmp.data() + row, b);
    }
    return true;
}

// Writes the last frame as a PNG and returns false, with a logged reason, when there is no frame
// or the file cannot be written.
bool GlRenderer::screenshot(const std::string& path) {
    std::vector<unsigned char> px;
    int w = 0, h = 0;
    if (!readFrame(px, w, h)) {
        Log::error("screenshot: no frame has been drawn yet");
        return false;
    }
    // Every fourth byte is alpha. Blending leaves odd values there, which would make parts of the
    // picture see-through in an image viewer.
    for (std::size_t i = 3; i < px.size(); i += 4) px[i] = 255;
    if (!stbi_write_png(path.c_str(), w, h, 4, px.data(), w * 4)) {
        Log::error("screenshot: cannot write " + path);
        return false;
    }
    return true;
}

}  // namespace engine::gl
