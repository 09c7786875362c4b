// SPDX-License-Identifier: MIT
#include "engine/render/gl/gl_graphics.h"

#include "engine/core/log.h"
#include "engine/render/gl/builtin_shaders.h"
#include "engine/render/gl/gl_resources.h"
#include "engine/render/material.h"
#include "engine/render/shader_library.h"

namespace engine::gl {

// Runs fullscreen effect passes between render textures and owns the GL objects behind them.
// target() creates a texture's GL side on first use and finds it again by nativeHandle. blit()
// binds the destination, gets a program from passProgram(), fills its uniforms through
// applyMaterial() and draws one triangle. setCamera() supplies the depth texture and the default
// destination, so it must come before blits that rely on them. endFrame() ages the pool of
// temporaries and is meant to run once a frame. A GL context must be current throughout,
// destruction included.
GlGraphics::GlGraphics(GlResources& resources) : resources_(resources) {
    copy_.build("copy", kFullscreenVertex, kCopyFragment);
    glGenVertexArrays(1, &emptyVao_);
    temps_.reserve(64);
}

GlGraphics::~GlGraphics() {
    for (auto& [h, t] : targets_) {
        glDeleteFramebuffers(1, &t.fbo);
        glDeleteTextures(1, &t.color);
        if (t.depth) glDeleteTextures(1, &t.depth);
    }
    glDeleteVertexArrays(1, &emptyVao_);
}

GlGraphics::Target& GlGraphics::target(RenderTexture& rt) {
    auto it = targets_.find(rt.nativeHandle);
    // Handle 0 means that no GL objects exist yet; a handle no longer in the table also leads to a
    // fresh target.
    if (rt.nativeHandle != 0 && it != targets_.end()) return it->second;
    rt.nativeHandle = nextHandle_++;
    Target& t = targets_[rt.nativeHandle];
    t.width = std::max(1, rt.width());
    t.height = std::max(1, rt.height());
    glGenTextures(1, &t.color);
    glBindTexture(GL_TEXTURE_2D, t.color);
    // Half-float RGBA serves every format not singled out below.
    GLint internal = GL_RGBA16F;
    GLenum format = GL_RGBA, type = GL_HALF_FLOAT;
    if (rt.format() == RenderTextureFormat::RGBA8) internal = GL_RGBA8, type = GL_UNSIGNED_BYTE;
    if (rt.format() == RenderTextureFormat::RHalf) internal = GL_R16F, format = GL_RED;
    if (rt.format() == RenderTextureFormat::HdrPacked) internal = GL_R11F_G11F_B10F, format = GL_RGB;
    glTexImage2D(GL_TEXTURE_2D, 0, internal, t.width, t.height, 0, format, type, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    if (rt.depthBits() > 0) {
        glGenTextures(1, &t.depth);
        glBindTexture(GL_TEXTURE_2D, t.depth);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, t.width, t.height, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_INT, nullptr);
        // Linear filtering would blend depths across silhouettes, and GLES 3.0 does not allow it
        // for depth textures without a compare mode.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, t.depth, 0);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::error("render texture " + std::to_string(t.width) + " x " + std::to_string(t.height) +
                   " is not complete");
    return t;
}

// Sampling a texture that is attached to the framebuffer being drawn is undefined in GL, so depth
// has to be detached while a pass reads it and attached again afterwards.
void GlGraphics::attachDepth(RenderTexture& rt, bool attached) {
    Target& t = target(rt);
    if (!t.depth || t.depthAttached == attached) return;
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, attached ? t.depth : 0, 0);
    t.depthAttached = attached;
}

void GlGraphics::forget(RenderTexture& rt) {
    forget(rt.nativeHandle);
    // With the handle cleared, the next target() call builds new GL objects.
    rt.nativeHandle = 0;
}

void GlGraphics::forget(std::uint32_t handle) {
    auto it = targets_.find(handle);
    // Unknown handles are ignored, so forgetting a texture twice does no harm.
    if (handle == 0 || it == targets_.end()) return;
    glDeleteFramebuffers(1, &it->second.fbo);
    glDeleteTextures(1, &it->second.color);
    if (it->second.depth) glDeleteTextures(1, &it->second.depth);
    targets_.erase(it);
}

// The pool keeps ownership of the result. A reused texture still holds its last user's pixels, so
// the caller must overwrite or clear it.
RenderTexture* GlGraphics::getTemporary(int width, int height, int depthBits, RenderTextureFormat format) {
    width = std::max(1, width), height = std::max(1, height);
    // Resolved before the search, so that requests for Default and DefaultHdr can share textures.
    if (format == RenderTextureFormat::Default) format = RenderTextureFormat::DefaultHdr;
    for (auto& t : temps_)
        if (!t.inUse && t.rt->width() == width && t.rt->height() == height && t.rt->format() == format &&
            t.rt->depthBits() == depthBits) {
            t.inUse = true;
            t.idleFrames = 0;
            return t.rt.get();
        }
    temps_.push_back({std::make_unique<RenderTexture>(width, height, format, depthBits), true, 0});
    target(*temps_.back().rt);
    return temps_.back().rt.get();
}

void GlGraphics::releaseTemporary(RenderTexture* rt) {
    for (auto& t : temps_)
        if (t.rt.get() == rt) {
            if (!t.inUse) Log::warning("a temporary render texture was released twice");
            // Only marks the entry as free; the texture lives on until endFrame() drops it or
            // getTemporary() hands it out again.
            t.inUse = false;
            return;
        }
    Log::warning("releaseTemporary: not a temporary render texture");
}

int GlGraphics::temporariesInUse() const {
    int n = 0;
    for (const auto& t : temps_) n += t.inUse ? 1 : 0;
    return n;
}

void GlGraphics::endFrame() {
    for (std::size_t i = 0; i < temps_.size();) {
        Temp& t = temps_[i];
        // Counts only frames spent unused, so an entry goes at its 31st idle endFrame(). After an
        // erase i stays put, because the next entry has moved into its place.
        if (!t.inUse && ++t.idleFrames > 30) {
            // Must come before the erase, which destroys the texture that holds the handle.
            forget(*t.rt);
            temps_.erase(temps_.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
}

void GlGraphics::setCamera(GLuint depthTexture, const glm::vec4& zParams, RenderTexture* output) {
    cameraDepth_ = depthTexture, zParams_ = zParams, output_ = output;
}

void GlGraphics::drawFullscreen() {
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

// Builds all passes of a shader on first use and caches them by name. An unknown shader is cached
// as an empty list, so its error is logged once. Returns null for a pass that is out of range or
// failed to build.
GlProgram* GlGraphics::passProgram(Material& m, int pass, int& passCount) {
    const auto* passes = ShaderLibrary::instance().find(m.shader());
    auto it = effectPrograms_.find(m.shader());
    if (it == effectPrograms_.end()) {
        std::vector<std::unique_ptr<GlProgram>> progs;
        if (!passes)
            Log::error("no shader named \"" + m.shader() + "\"; its blits copy");
        else
            for (const auto& p : *passes) {
                auto prog = std::make_unique<GlProgram>();
                // Effect sources get these two declarations from here and must not repeat them.
                std::string src = "in vec2 vUv;\nout vec4 fragColor;\n" + p.fragment;
                // A failed pass keeps its slot as null, so the later passes keep their numbers.
                if (!prog->build(m.shader() + "/" + p.name, kFullscreenVertex, src.c_str())) prog.reset();
                progs.push_back(std::move(prog));
            }
        it = effectPrograms_.emplace(m.shader(), std::move(progs)).first;
    }
    passCount = static_cast<int>(it->second.size());
    if (pass < 0 || pass >= passCount || !it->second[pass]) return nullptr;
    return it->second[pass].get();
}

// The program must already be in use. Each sampler the program really has takes the next texture
// unit; names it lacks use none.
void GlGraphics::applyMaterial(GlProgram& p, Material& m, RenderTexture* src) {
    int unit = 0;
    auto bindTex = [&](std::string_view name, GLuint tex) {
        GLint loc = p.location(name);
        if (loc < 0) return;
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, tex);
        glUniform1i(loc, unit++);
    };
    if (src) {
        Target& s = target(*src);
        bindTex("_MainTex", s.color);
        // For a 960 x 540 source this is about (0.00104, 0.00185, 960, 540).
        p.set("_MainTex_TexelSize", glm::vec4(1.0f / s.width, 1.0f / s.height, s.width, s.height));
    }
    bindTex("_CameraDepthTexture", cameraDepth_ ? cameraDepth_ : resources_.whiteTexture());
    p.set("_ZBufferParams", zParams_);
    for (const auto& [name, v] : m.floats()) p.set(name, v);
    for (const auto& [name, v] : m.vectors()) p.set(name, v);
    // Set after the vectors, so m.color wins over a vector of the same name.
    p.set("_Color", m.color);
    for (const auto& [name, arr] : m.vectorArrays()) {
        GLint loc = p.location(name);
        if (loc >= 0) glUniform4fv(loc, static_cast<GLsizei>(arr.size()), &arr[0][0]);
    }
    for (const auto& [name, rt] : m.renderTextures())
        if (rt) bindTex(name, target(*rt).color);
    for (const auto& [name, t] : m.textures()) bindTex(name, resources_.texture(t));
    // Later glBindTexture calls act on the active unit, so unit 0 is made active again.
    glActiveTexture(GL_TEXTURE0);
}

void GlGraphics::setBlend(const Material& m, int pass) {
    const auto* passes = ShaderLibrary::instance().find(m.shader());
    if (passes && pass >= 0 && pass < static_cast<int>(passes->size()) && (*passes)[pass].additive) {
        // Adds to what the destination already holds; other passes replace it.
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE);
    } else {
        glDisable(GL_BLEND);
    }
}

// A null dst means the camera's output, and a null material means a plain copy. A negative pass
// runs all passes in order into the same destination, each reading the same src rather than the
// result of the one before.
void GlGraphics::blit(RenderTexture* src, RenderTexture* dst, Material* material, int pass) {
    if (!dst) dst = output_;
    if (!dst) {
        Log::error("blit: no destination");
        return;
    }
    Target& d = target(*dst);
    glBindFramebuffer(GL_FRAMEBUFFER, d.fbo);
    glViewport(0, 0, d.width, d.height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // These states are not restored. Code that draws or clears depth afterwards must turn the
    // depth mask back on, since glClear obeys it too.
    glDepthMask(GL_FALSE);
    auto run = [&](GlProgram& p) {
        p.use();
        if (material)
            applyMaterial(p, *material, src);
        else if (src) {
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, target(*src).color);
            p.set("_MainTex", 0);
        }
        drawFullscreen();
    };
    if (!material) {
        run(copy_);
        return;
    }
    int count = 0;
    if (pass >= 0) {
        GlProgram* p = passProgram(*material, pass, count);
        setBlend(*material, pass);
        // A pass without a program falls back to a copy, so the image still reaches the
        // destination.
        run(p ? *p : copy_);
        glDisable(GL_BLEND);
        return;
    }
    // Called only to learn the number of passes, building them if needed.
    passProgram(*material, 0, count);
    if (count == 0) run(copy_);
    for (int i = 0; i < count; ++i) {
        GlProgram* p = passProgram(*material, i, count);
        setBlend(*material, i);
        run(p ? *p : copy_);
    }
    glDisable(GL_BLEND);
}

}  // namespace engine::gl
