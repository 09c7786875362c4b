// SPDX-License-Identifier: MIT
#include "engine/ui_render/canvas_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/render_world.h"
#include "engine/render/texture.h"
#include "engine/render/ui_draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui_render/text_lines.h"
#include "engine/ui_render/ui_sprites.h"

namespace engine {

namespace {

// Canvas units (origin bottom-left, y up) to a screen rectangle x, y, width, height (y down).
glm::vec4 screenRect(const Rect& r) {
    // The y axis flips, so the top-left corner on screen is the smallest x with the largest y in
    // canvas units.
    glm::vec2 topLeft = Canvas::canvasToScreen({r.min.x, r.max.y});
    glm::vec2 size = r.size() * Canvas::scale();
    return {topLeft.x, topLeft.y, size.x, size.y};
}

glm::vec4 tinted(const Graphic& g) {
    glm::vec4 c = g.color();
    // The tint applies only to a graphic on the Selectable's own object, and only if it is the
    // targetGraphic or none is set. A label on a child object keeps its own colour.
    if (auto* s = g.object().getComponentInParent<Selectable>();
        s && (!s->targetGraphic || s->targetGraphic.get() == &g))
        if (&s->object() == &g.object()) c *= s->tint();
    return c;
}

UiDrawList::Fill fillOf(Image::Fill f) {
    switch (f) {
        // Image::Fill::None also ends up as Horizontal; draw passes an amount of 1 with it, so the
        // whole image shows.
        case Image::Fill::Vertical:
            return UiDrawList::Fill::Vertical;
        case Image::Fill::Radial360:
            return UiDrawList::Fill::Radial;
        default:
            return UiDrawList::Fill::Horizontal;
    }
}

glm::vec2 turned(glm::vec2 p, float degrees) {
    // With y pointing down, positive degrees turn clockwise on screen: (1, 0) turned by 90 becomes
    // (0, 1), which is below.
    const float c = std::cos(glm::radians(degrees)), s = std::sin(glm::radians(degrees));
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

}  // namespace

glm::vec2 CanvasRenderer::Turn::apply(glm::vec2 p) const {
    return degrees == 0.0f ? p + offset : turned(p, degrees) + offset;
}

void CanvasRenderer::draw(Object& o, UiDrawList& ui, float scale, const Turn& turn) {
    if (!o.activeInHierarchy()) return;
    auto* rt = o.getComponent<RectTransform>();
    Turn inner = turn;
    // An object without a RectTransform draws nothing itself, but its children are still visited
    // with the turn it received.
    if (rt) {
        const Rect r = rt->worldRect();
        glm::vec4 box = screenRect(r);
        // Negated because the object's z angle runs counter-clockwise with y up, while Turn is
        // clockwise with y down.
        const float own = -o.transform().localEulerAngles().z;
        const float rotation = turn.degrees + own;
        // The ancestors' turn moves the rectangle's centre; the rectangle then turns about it.
        const glm::vec2 centre(box.x + box.z * 0.5f, box.y + box.w * 0.5f);
        const glm::vec2 moved = turn.apply(centre);
        box.x += moved.x - centre.x, box.y += moved.y - centre.y;
        if (own != 0.0f) {
            inner.degrees = rotation;
            // Joins the turn about this centre with the ancestors' turn into one p -> R p +
            // offset. With no outer turn, centre (100, 50) and own 90, the turned centre is (-50,
            // 100) and the offset (150, -50). The centre then maps to itself, and a child centred
            // at (120, 50) lands at (100, 70).
            inner.offset = turned(centre - turned(centre, own), turn.degrees) + turn.offset;
        }
        for (const auto& comp : o.components()) {
            if (!comp->isActiveAndEnabled()) continue;
            if (auto* img = dynamic_cast<Image*>(comp.get())) {
                glm::vec4 c = tinted(*img);
                if (c.a > 0.002f) {
                    std::shared_ptr<Texture> tex =
                        img->sprite.empty() ? nullptr : UiSprites::instance().texture(img->sprite);
                    // A render texture is preferred. Without one, an unfilled image that has no
                    // texture becomes a plain rounded rectangle, and the rest go through ui.image,
                    // where tex may be null.
                    RenderTexture* target =
                        img->sprite.empty() ? nullptr : UiSprites::instance().renderTexture(img->sprite);
                    auto& item =
                        target ? ui.renderTextureImage(box, target, c)
                        : (img->fill == Image::Fill::None && !tex)
                            ? ui.roundedRect(box, c, img->cornerRadius * scale)
                            : ui.image(box, tex, c, img->fill == Image::Fill::None ? 1.0f : img->fillAmount,
                                       fillOf(img->fill));
                    // Set for all three kinds of item, since only roundedRect was given the
                    // radius.
                    item.radius = img->cornerRadius * scale;
                    item.rotation = rotation;
                    ++items_;
                }
                if (img->icon != 0) {
                    // The icon takes 80 % of the shorter side: in a 100 by 50 box it is 40 pixels.
                    float size = std::min(box.z, box.w) * 0.8f;
                    // The icon has its own colour: an image may show only its icon (background alpha 0).
                    ui.icon(img->icon, {box.x + box.z * 0.5f, box.y + box.w * 0.5f}, size, img->iconColor)
                        .rotation = rotation;
                    ++items_;
                }
            } else if (auto* txt = dynamic_cast<Text*>(comp.get())) {
                if (txt->text.empty() || txt->color().a <= 0.002f) continue;
                const float px = txt->fontSize * scale * std::max(rt->worldScale().y, 0.0f);
                // Text under one pixel high is skipped, which also covers a zero or negative world
                // scale, clamped to 0 above.
                if (px < 1.0f) continue;
                auto ls = textLines(*txt, px, box.z);
                const float lineHeight = px * 1.15f;
                // The lines are placed as one block. Three lines at 20 px take 23 each, 69 in all,
                // so in a box 100 high the middle alignment starts 15.5 below the top. A block
                // taller than its box overflows it.
                float total = lineHeight * static_cast<float>(ls.size());
                float y = txt->valign == Text::VAlign::Top      ? box.y
                          : txt->valign == Text::VAlign::Bottom ? box.y + box.w - total
                                                                : box.y + (box.w - total) * 0.5f;
                UiDrawList::Align align = txt->align == Text::Align::Left    ? UiDrawList::Align::Left
                                          : txt->align == Text::Align::Right ? UiDrawList::Align::Right
                                                                             : UiDrawList::Align::Center;
                // x is the anchor the alignment refers to: the left edge, the right edge or the
                // middle of the box.
                float x = align == UiDrawList::Align::Left    ? box.x
                          : align == UiDrawList::Align::Right ? box.x + box.z
                                                              : box.x + box.z * 0.5f;
                for (const auto& line : ls) {
                    // Half of the extra line spacing goes above the glyphs: 1.5 of the 3 pixels in
                    // the 20 px example.
                    auto& item = ui.text(line, {x, y + (lineHeight - px) * 0.5f}, px, tinted(*txt),
                                         txt->bold ? FontFace::Comfortaa : FontFace::Quicksand, align);
                    if (txt->outline > 0)
                        item.outlineColor = txt->outlineColor, item.outlineWidth = txt->outline * scale;
                    // The shadow's opacity follows the text's own alpha, so both fade together.
                    if (txt->shadow)
                        item.shadowColor = {0, 0, 0, 0.45f * txt->color().a},
                        item.shadowOffset = {0, 4 * scale};
                    item.rotation = rotation;
                    // All lines turn about the centre of the rectangle, not each about its own, so
                    // a block of several lines stays together.
                    item.pivot = moved;
                    y += lineHeight;
                    ++items_;
                }
            }
        }
        if (auto* s = o.getComponent<Selectable>(); s && s->focused() && s->usable()) {
            // The keyboard/gamepad focus frame: a bright outline just outside the control.
            float pad = 8 * scale;
            // The fill has alpha 0, so only the outline shows. The frame is added before the
            // children are drawn, so they appear over it.
            auto& frame = ui.roundedRect({box.x - pad, box.y - pad, box.z + 2 * pad, box.w + 2 * pad},
                                         {1, 1, 1, 0.0f}, 18 * scale);
            frame.outlineColor = {1.0f, 0.93f, 0.45f, 1.0f};
            frame.outlineWidth = 5 * scale;
            ++items_;
        }
    }
    // Children come after everything of their parent, which puts them on top, and they take the
    // turn that includes this object's own.
    for (std::size_t i = 0; i < o.transform().children().size(); ++i)
        draw(o.transform().children()[i]->object(), ui, scale, inner);
}

void CanvasRenderer::step(Phase phase, Engine& e) {
    if (phase != Phase::Visibility) return;
    auto* world = e.system<RenderWorld>();
    if (!world) return;
    glm::ivec2 screen = world->screenSize();
    // Must come before any Canvas::scale or canvasToScreen call of this frame. An empty screen
    // size is not passed on, so the previous one stays in use.
    if (screen.x > 0 && screen.y > 0) Canvas::setScreenSize(glm::vec2(screen));
    items_ = 0;
    // Clearing keeps the vector's capacity, so later frames can refill it without allocating.
    canvases_.clear();
    // Same scenes, same order and same root-canvas test as UiEventSystem::canvases; change both
    // together.
    for (Scene* s : {&e.scenes().persistent(), &e.scenes().active()})
        for (const auto& o : s->objects())
            if (o->activeInHierarchy() && !o->transform().parent())
                if (auto* c = o->getComponent<Canvas>(); c && c->isActiveAndEnabled()) canvases_.push_back(c);
    // Insertion sort: stable, and no buffer to allocate for the few canvases there are.
    for (std::size_t i = 1; i < canvases_.size(); ++i)
        for (std::size_t j = i; j > 0 && canvases_[j - 1]->sortOrder > canvases_[j]->sortOrder; --j)
            std::swap(canvases_[j - 1], canvases_[j]);
    // Read after the screen size was set, and once, so the whole frame is drawn at one scale.
    const float scale = Canvas::scale();
    for (Canvas* c : canvases_) draw(c->object(), world->ui(), scale, Turn{});
}

}  // namespace engine
