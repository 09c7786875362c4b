// SPDX-License-Identifier: MIT
#include "engine/render/gl/gl_ui_pass.h"

#include <cmath>
#include <cstddef>

#include "engine/render/font_library.h"
#include "engine/render/gl/builtin_shaders.h"
#include "engine/render/gl/gl_graphics.h"
#include "engine/render/gl/gl_resources.h"
#include "engine/render/texture.h"
#include "engine/render/ui_draw_list.h"

namespace engine::gl {

namespace {
// Turns UI items into textured triangles and draws them in list order with one shader. draw sets
// the GL state, prepares the glyphs, then walks the items; quad appends six vertices to vertices_,
// and use flushes that batch before the texture changes. Two rectangles, a visible text and
// another rectangle therefore cost three draw calls. The constants are floats because they travel
// in params.z of the vertices, beside the radius, the outline or blur width and the fill amount.
constexpr float kRect = 0, kImage = 1, kGlyph = 2, kRadial = 3, kShadow = 4;
}

GlUiPass::GlUiPass(GlResources& resources, GlGraphics& graphics)
    : resources_(resources), graphics_(graphics) {
    program_.build("ui", kUiVertex, kUiFragment);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    // The attribute pointers below record the buffer bound at the time of the call, so vbo_ must
    // be bound first. Afterwards binding vao_ alone brings the whole layout back.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, outline)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, shape)));
    glEnableVertexAttribArray(5);
    glVertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, params)));
    glBindVertexArray(0);
    // Room for 512 quads; flush clears the vector but keeps its capacity, so later frames reuse
    // the memory.
    vertices_.reserve(6 * 512);
}

// Needs a current GL context, as the constructor does.
GlUiPass::~GlUiPass() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void GlUiPass::quad(const glm::vec4& r, const glm::vec4& uv, const glm::vec4& color, const glm::vec4& outline,
                    const glm::vec4& params, float rotation) {
    // Centre and half size: a rectangle of (10, 20, 100, 40) gives c = (60, 40) and h = (50, 20).
    const glm::vec2 c(r.x + r.z * 0.5f, r.y + r.w * 0.5f), h(r.z * 0.5f, r.w * 0.5f);
    const float cs = std::cos(glm::radians(rotation)), sn = std::sin(glm::radians(rotation));
    auto v = [&](float sx, float sy, float u, float w) {
        glm::vec2 local(sx * h.x, sy * h.y);
        glm::vec2 p = c + glm::vec2(local.x * cs - local.y * sn, local.x * sn + local.y * cs);
        // Only the position is rotated. shape keeps the unrotated offset from the centre and the
        // half size, so the shader gets coordinates along the quad's own axes at any angle.
        vertices_.push_back({p, {u, w}, color, outline, {local.x, local.y, h.x, h.y}, params});
    };
    // uv: u0, v0 (top), u1, v1 (bottom)
    v(-1, -1, uv.x, uv.y), v(1, -1, uv.z, uv.y), v(1, 1, uv.z, uv.w);
    v(-1, -1, uv.x, uv.y), v(1, 1, uv.z, uv.w), v(-1, 1, uv.x, uv.w);
}

void GlUiPass::use(GLuint texture) {
    // Vertices already waiting were built for the old texture, so they must be drawn before
    // texture_ changes.
    if (texture != texture_ && !vertices_.empty()) flush();
    texture_ = texture;
}

// Draws the waiting vertices with texture_, where 0 stands for the white texture. It relies on the
// program and VAO that draw has bound, and an empty batch costs no call.
void GlUiPass::flush() {
    if (vertices_.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_ ? texture_ : resources_.whiteTexture());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    vertices_.clear();
    ++calls_;
}

int GlUiPass::draw(const UiDrawList& list, glm::ivec2 screen) {
    calls_ = 0;
    // Returns before any GL state is touched.
    if (list.items().empty() || !program_.valid()) return 0;
    program_.use();
    program_.set("uScreen", glm::vec2(screen));
    program_.set("uTex", 0);
    glBindVertexArray(vao_);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target gathers coverage: 0.5 drawn over 0.5 gives
    // 0.75, where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    texture_ = 0;

    FontLibrary& fonts = FontLibrary::instance();
    using Type = UiDrawList::Item::Type;
    // A first pass over the whole list, because a glyph added after the atlas upload would be
    // missing from the texture drawn with.
    for (const auto& it : list.items()) {
        if (it.type == Type::Text)
            fonts.prepare(it.face, it.text);
        else if (it.type == Type::Icon)
            fonts.glyph(FontFace::Icons, it.codepoint);
    }
    // Uploaded after every glyph of this frame is in it.
    const GLuint atlas = resources_.texture(fonts.atlas());
    const float inv = 1.0f / FontLibrary::kAtlasSize;

    auto glyphRun = [&](const UiDrawList::Item& it, const glm::vec2& offset, const glm::vec4& color,
                        const glm::vec4& outline, float outlineWidth) {
        const float scale = it.size / FontLibrary::kBakeSize;
        if (it.type == Type::Icon) {
            const auto& g = fonts.glyph(FontFace::Icons, it.codepoint);
            if (!g.valid || g.w == 0) return;
            glm::vec2 c(it.rect.x + it.rect.z * 0.5f + offset.x, it.rect.y + it.rect.w * 0.5f + offset.y);
            glm::vec4 r(c.x - g.w * scale * 0.5f, c.y - g.h * scale * 0.5f, g.w * scale, g.h * scale);
            quad(r, {g.x * inv, g.y * inv, (g.x + g.w) * inv, (g.y + g.h) * inv}, color, outline,
                 {0, outlineWidth, kGlyph, 1}, it.rotation);
            return;
        }
        float x = it.rect.x + offset.x;
        // Center moves the start left by half the measured width, the other alignment by all of
        // it: 40 or 80 pixels for a text 80 wide.
        if (it.align != UiDrawList::Align::Left) {
            float w = fonts.measure(it.face, it.text, it.size);
            x -= it.align == UiDrawList::Align::Center ? w * 0.5f : w;
        }
        // rect.y is the top of the text, so the ascent leads down to the baseline. It stays fixed
        // for the run, which is thus a single line.
        const float baseline = it.rect.y + offset.y + fonts.ascent(it.face, it.size);
        const float cs = std::cos(glm::radians(it.rotation)), sn = std::sin(glm::radians(it.rotation));
        std::uint32_t prev = 0;
        // There is no step here: decodeUtf8 moves i past the bytes it has read.
        for (std::size_t i = 0; i < it.text.size();) {
            std::uint32_t cp = FontLibrary::decodeUtf8(it.text, i);
            if (prev) x += fonts.kerning(it.face, prev, cp, it.size);
            const auto& g = fonts.glyph(it.face, cp);
            // A glyph without width, such as a space, adds no quad but still advances x below.
            if (g.w > 0) {
                glm::vec4 r(x + g.xoff * scale, baseline + g.yoff * scale, g.w * scale, g.h * scale);
                if (it.rotation != 0.0f) {
                    // Each glyph's centre turns about the text's pivot; the glyph turns with it.
                    const glm::vec2 d = glm::vec2(r.x + r.z * 0.5f, r.y + r.w * 0.5f) - it.pivot;
                    const glm::vec2 to = it.pivot + glm::vec2(d.x * cs - d.y * sn, d.x * sn + d.y * cs);
                    r.x = to.x - r.z * 0.5f, r.y = to.y - r.w * 0.5f;
                }
                quad(r, {g.x * inv, g.y * inv, (g.x + g.w) * inv, (g.y + g.h) * inv}, color, outline,
                     {0, outlineWidth, kGlyph, 1}, it.rotation);
            }
            x += g.advance * scale;
            prev = cp;
        }
    };

    for (const auto& it : list.items()) {
        switch (it.type) {
            case Type::RoundedRect: {
                use(0);
                if (it.shadowColor.a > 0.0f) {
                    // The blur follows the vertical offset, with a floor of 2: an offset of 4
                    // gives 6, so the quad grows by 12 in width and height.
                    const float blur = std::max(2.0f, std::abs(it.shadowOffset.y) * 1.5f);
                    glm::vec4 r(it.rect.x + it.shadowOffset.x - blur, it.rect.y + it.shadowOffset.y - blur,
                                it.rect.z + 2 * blur, it.rect.w + 2 * blur);
                    // The shape's half size stays the rectangle's; the quad is larger by the blur.
                    const glm::vec2 c(r.x + r.z * 0.5f, r.y + r.w * 0.5f);
                    // Remembers where the shadow's vertices begin, as quad fills shape from the
                    // enlarged rectangle and the loop below has to replace it.
                    const std::size_t start = vertices_.size();
                    quad(r, {0, 0, 1, 1}, it.shadowColor, {}, {it.radius, blur, kShadow, 1});
                    for (std::size_t k = start; k < vertices_.size(); ++k)
                        vertices_[k].shape = {vertices_[k].pos.x - c.x, vertices_[k].pos.y - c.y,
                                              it.rect.z * 0.5f, it.rect.w * 0.5f};
                }
                // Added after the shadow in the same batch; triangles blend in order, so the
                // rectangle covers its shadow.
                quad(it.rect, {0, 0, 1, 1}, it.color, it.outlineColor, {it.radius, it.outlineWidth, kRect, 1},
                     it.rotation);
                break;
            }
            case Type::Image: {
                GLuint tex = it.renderTexture ? graphics_.target(*it.renderTexture).color
                                              : resources_.texture(it.texture);
                use(tex);
                // The v values are swapped here: a uvRect of (0, 0, 1, 1) becomes (0, 1, 1, 0), so
                // the top edge samples v = 1.
                glm::vec4 r = it.rect, uv(it.uvRect.x, it.uvRect.w, it.uvRect.z,
                                          it.uvRect.y);  // image rows run bottom-up in uv
                // A CPU texture takes uvRect unswapped, its top edge sampling uvRect.y.
                if (!it.renderTexture && it.texture)
                    uv = {it.uvRect.x, it.uvRect.y, it.uvRect.z, it.uvRect.w};
                float mode = kImage;
                if (it.fill == UiDrawList::Fill::Horizontal && it.fillAmount < 1.0f) {
                    // Keeps the left part and cuts the uv by the same share, so the picture is
                    // cropped, not squeezed: width 200 at 0.25 becomes 50, and u ends a quarter of
                    // the way along.
                    r.z *= it.fillAmount;
                    uv.z = uv.x + (uv.z - uv.x) * it.fillAmount;
                } else if (it.fill == UiDrawList::Fill::Vertical && it.fillAmount < 1.0f) {
                    // Keeps the bottom part: height 100 at 0.3 gives a cut of 70, so the top edge
                    // moves down 70 pixels and its v moves 70% towards the bottom one.
                    float cut = r.w * (1.0f - it.fillAmount);
                    r.y += cut, r.w -= cut;
                    uv.y = uv.y + (uv.w - uv.y) * (1.0f - it.fillAmount);
                } else if (it.fill == UiDrawList::Fill::Radial && it.fillAmount < 1.0f) {
                    // The quad stays whole; the shader gets the amount in params.w.
                    mode = kRadial;
                }
                // An empty fill adds no quad, whichever the fill kind.
                if (it.fillAmount <= 0.0f) break;
                quad(r, uv, it.color, it.outlineColor, {it.radius, it.outlineWidth, mode, it.fillAmount},
                     it.rotation);
                break;
            }
            case Type::Icon:
            case Type::Text: {
                use(atlas);
                // Outline widths are pixels on screen; the atlas measures distance in its own units.
                const float perPixel = FontLibrary::kBakeSize / std::max(1.0f, it.size) *
                                       (128.0f / FontLibrary::kPadding) / 255.0f;
                // The same pixel width needs a larger value on smaller text: halving a size of 40
                // doubles it, up to the cap of 0.45.
                float ow = glm::clamp(it.outlineWidth * perPixel, 0.0f, 0.45f);
                // The shadow is the same run drawn first, shifted, with fill and outline both in
                // the shadow colour.
                if (it.shadowColor.a > 0.0f)
                    glyphRun(it, it.shadowOffset, it.shadowColor, it.shadowColor, ow);
                glyphRun(it, {0, 0}, it.color, it.outlineColor, it.outlineColor.a > 0.0f ? ow : 0.0f);
                break;
            }
        }
    }
    // Draws the last batch, which no texture change has flushed; it must come before blending is
    // switched off.
    flush();
    // Depth test and culling stay disabled on return, so a later pass that needs them has to
    // enable them.
    glDisable(GL_BLEND);
    return calls_;
}

}  // namespace engine::gl
