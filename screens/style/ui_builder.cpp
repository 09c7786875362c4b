// SPDX-License-Identifier: MIT
#include "screens/style/ui_builder.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "screens/style/toggle_look.h"
#include "toolkit/ui_anim/button_scaler.h"

namespace screens {

using engine::Object;

namespace {

// Assembles screen pieces as small trees of scene objects, each made under its parent, placed
// through rect() and then given its components. The larger pieces reuse the smaller ones: button()
// and toggle() call icon() and label(), badge() calls label(), and roundButton() reshapes what
// button() returns. Children draw above their parent and later siblings above earlier ones, so the
// order of creation decides what covers what. The builder keeps nothing but the scene; callers get
// a reference to the new object or component and can adjust it further.
glm::vec4 darker(glm::vec4 c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

}  // namespace

// Because an existing transform is reused, a second call on the same object, as button() makes for
// its lip, re-places it instead of adding another component.
engine::RectTransform& UiBuilder::rect(Object& o) {
    auto* rt = o.getComponent<engine::RectTransform>();
    return rt ? *rt : o.addComponent<engine::RectTransform>();
}

Object& UiBuilder::root(const char* name, Object* parent, float dim) {
    Object& o = scene_.createObject(name, parent);
    rect(o).stretch();
    // With the default dim of 0 the root gets no image at all, so it neither darkens what is
    // behind it nor stops pointers.
    if (dim > 0.0f)
        o.addComponent<engine::Image>().setColor({0.02f, 0.01f, 0.06f, dim});  // takes the pointers behind it
    return o;
}

Object& UiBuilder::panel(Object& parent, const char* name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size,
                         glm::vec4 colour, float radius) {
    // Shadow and face are both children (shadow first, so it draws below), so that a popup
    // growing in scales them together.
    Object& o = scene_.createObject(name, &parent);
    rect(o).place(anchor, at, size);
    Object& shadow = scene_.createObject("shadow", &o);
    // The insets run left, bottom, right, top, and negative ones reach outside the parent: the
    // shadow sticks out 6 units at the sides and 14 below, and starts 2 below the top edge.
    rect(shadow).stretch({-6, -14, -6, 2});
    auto& sh = shadow.addComponent<engine::Image>();
    sh.setColor({0, 0, 0, 0.35f});
    // The extra 6 matches the overhang at the sides, so the shadow's corners follow the face's:
    // the default radius 42 gives 48.
    sh.cornerRadius = radius + 6.0f;
    // The shadow reaches past the panel, so it must let pointers through there; the face keeps the
    // image's default setting.
    sh.raycastTarget = false;
    Object& face = scene_.createObject("face", &o);
    rect(face).stretch();
    auto& img = face.addComponent<engine::Image>();
    img.setColor(colour);
    img.cornerRadius = radius;
    return o;
}

engine::Text& UiBuilder::label(Object& parent, const char* name, const std::string& text, float size,
                               glm::vec2 anchor, glm::vec2 at, glm::vec2 box, glm::vec4 colour) {
    Object& o = scene_.createObject(name, &parent);
    rect(o).place(anchor, at, box);
    auto& t = o.addComponent<engine::Text>();
    t.text = text;
    t.fontSize = size;
    t.bold = true;
    t.setColor(colour);
    // The outline grows with the font, so small and large labels look alike: size 40 gets 3.2
    // units, size 26 about 2.1.
    t.outline = size * 0.08f;
    t.outlineColor = kInk;
    return t;
}

engine::Image& UiBuilder::icon(Object& parent, const char* name, char32_t glyph, glm::vec2 anchor,
                               glm::vec2 at, float size, glm::vec4 colour) {
    Object& o = scene_.createObject(name, &parent);
    rect(o).place(anchor, at, {size, size});
    auto& img = o.addComponent<engine::Image>();
    // The image's own fill is fully transparent so that just the glyph shows; to tint an icon
    // later, change iconColor, since setColor would fill the box behind it.
    img.setColor({0, 0, 0, 0});
    img.icon = glyph;
    img.iconColor = colour;
    img.raycastTarget = false;
    return img;
}

// The lip ends up 16 units high at any button size: its final insets, -8 below and size.y - 8
// above, leave 8 units under the face's edge and 8 over it. A glyph of 0 leaves out the icon and
// an empty caption leaves out the label, so neither child exists then.
engine::Button& UiBuilder::button(Object& parent, const char* name, glm::vec2 anchor, glm::vec2 at,
                                  glm::vec2 size, glm::vec4 colour, char32_t glyph,
                                  const std::string& caption, float captionSize) {
    Object& o = scene_.createObject(name, &parent);
    rect(o).place(anchor, at, size);
    // The shorter side sets the rounding, so a wide button does not get rounder with its width:
    // 300 x 100 gives 32.
    const float radius = std::min(size.x, size.y) * 0.32f;
    Object& lip = scene_.createObject("lip", &o);
    rect(lip).stretch({0, -10, 0, 10});
    auto& lipImg = lip.addComponent<engine::Image>();
    lipImg.setColor(darker(colour, 0.62f));
    lipImg.cornerRadius = std::min(radius, 10.0f);
    lipImg.raycastTarget = false;
    auto& face = o.addComponent<engine::Image>();
    face.setColor(colour);
    face.cornerRadius = radius;
    // The face is drawn by the object itself (it is the button's target graphic, so it takes the
    // pressed and disabled tints); children draw above it, so the lip is a band along its bottom.
    rect(lip).stretch({radius * 0.5f, -8, radius * 0.5f, size.y - 8.0f});
    Object& shine = scene_.createObject("shine", &o);
    // Covers the upper part of the face: at a height of 100 it starts 55 units above the bottom
    // and stops 6 below the top, which leaves a strip 39 high.
    rect(shine).stretch({10, size.y * 0.55f, 10, 6});
    auto& sh = shine.addComponent<engine::Image>();
    sh.setColor({1, 1, 1, 0.16f});
    sh.cornerRadius = radius * 0.8f;
    sh.raycastTarget = false;
    const bool both = glyph != 0 && !caption.empty();
    if (glyph != 0) {
        // The glyph is limited by height and width, so it also fits a narrow button: 300 x 100
        // gives min(62, 240) = 62. Beside a caption it is anchored to the left edge at 62 / 2 + 18
        // = 49; alone it is centred.
        const float s = std::min(size.y * 0.62f, size.x * 0.8f);
        icon(o, "icon", glyph, both ? glm::vec2(0.0f, 0.5f) : glm::vec2(0.5f),
             both ? glm::vec2(s * 0.5f + 18.0f, 0) : glm::vec2(0), s, kWhite);
    }
    if (!caption.empty()) {
        // Repeats the icon size worked out above, so the two formulas must change together. For
        // 300 x 100 with an icon, left is 62 + 14 = 76: the caption's box shrinks to 300 - 76 - 16
        // = 208 and moves 38 to the right. Without an icon it stays centred and 284 wide.
        const float left = both ? std::min(size.y * 0.62f, size.x * 0.8f) + 14.0f : 0.0f;
        auto& t = label(o, "label", caption, captionSize, {0.5f, 0.5f}, {left * 0.5f, 2},
                        {size.x - left - 16.0f, size.y});
        (void)t;
    }
    auto& b = o.addComponent<engine::Button>();
    b.targetGraphic = &face;
    o.addComponent<toolkit::ButtonScaler>();
    return b;
}

engine::Button& UiBuilder::roundButton(Object& parent, const char* name, glm::vec2 anchor, glm::vec2 at,
                                       float size, glm::vec4 colour, char32_t glyph) {
    engine::Button& b = button(parent, name, anchor, at, {size, size}, colour, glyph, "");
    // button() puts the face image on the button's own object, so this lookup finds the face and
    // not the lip or shine, which keep their radii. At size 100 the face's radius goes from 32 to
    // 50, a full circle.
    if (auto* img = b.object().getComponent<engine::Image>()) img->cornerRadius = size * 0.5f;
    return b;
}

engine::Toggle& UiBuilder::toggle(Object& parent, const char* name, glm::vec2 at, char32_t glyph,
                                  const std::string& caption) {
    Object& row = scene_.createObject(name, &parent);
    rect(row).place({0.5f, 1.0f}, at, {560, 96});
    auto& back = row.addComponent<engine::Image>();
    back.setColor(kPanelInner);
    back.cornerRadius = 30.0f;
    icon(row, "icon", glyph, {0.0f, 0.5f}, {56, 0}, 60, kGold);
    auto& t = label(row, "label", caption, 40, {0.0f, 0.5f}, {230, 0}, {240, 80});
    t.align = engine::Text::Align::Left;
    Object& pill = scene_.createObject("pill", &row);
    rect(pill).place({1.0f, 0.5f}, {-90, 0}, {130, 62});
    // No colour is set here: ToggleLook paints the pill on its late update, from the toggle's
    // state.
    auto& pillImg = pill.addComponent<engine::Image>();
    // Half the pill's height of 62, which makes its ends round; the knob's 26 is likewise half of
    // its 52.
    pillImg.cornerRadius = 31.0f;
    pillImg.raycastTarget = false;
    Object& knob = scene_.createObject("knob", &pill);
    rect(knob).place({0.5f, 0.5f}, {0, 0}, {52, 52});
    auto& k = knob.addComponent<engine::Image>();
    k.setColor(kWhite);
    k.cornerRadius = 26.0f;
    k.raycastTarget = false;
    // The toggle sits on the row, with the row's background as its target graphic, so the whole
    // 560 x 96 strip is the switch; pill and knob let pointers through to it.
    auto& tg = row.addComponent<engine::Toggle>();
    tg.targetGraphic = &back;
    // The look reads the toggle by itself from here on, so a caller only has to set the state of
    // the returned toggle for pill and knob to follow.
    auto& look = row.addComponent<ToggleLook>();
    look.toggle = &tg;
    look.pill = &pillImg;
    look.knob = &knob;
    return tg;
}

Object& UiBuilder::badge(Object& parent, const char* name) {
    Object& o = scene_.createObject(name, &parent);
    rect(o).place({1.0f, 1.0f}, {-8, -8}, {34, 34});
    auto& img = o.addComponent<engine::Image>();
    img.setColor(kRed);
    img.cornerRadius = 17.0f;
    // The badge overlaps its parent's corner, so its image must not catch presses meant for the
    // button beneath. The radius of 17, half of 34, makes it a circle.
    img.raycastTarget = false;
    label(o, "mark", "!", 26, {0.5f, 0.5f}, {0, 1}, {34, 34});
    return o;
}

}  // namespace screens
