// SPDX-License-Identifier: MIT
#include "engine/render/ui_draw_list.h"

namespace engine {

// Records UI primitives in a reused array: next hands out a slot reset to defaults, and each adder
// fills in the fields its type needs. The returned reference lets the caller set extras such as
// outline or rotation, but holds only until the next item is added, as growing the array can move
// the items.
UiDrawList::Item& UiDrawList::next() {
    if (used_ == items_.size()) items_.emplace_back();
    Item& i = items_[used_++];
    // Back to defaults, keeping the text's buffer.
    std::string keep = std::move(i.text);
    i = Item();
    keep.clear();
    i.text = std::move(keep);
    return i;
}

UiDrawList::Item& UiDrawList::roundedRect(const glm::vec4& rect, const glm::vec4& color, float radius) {
    Item& i = next();
    i.type = Item::Type::RoundedRect, i.rect = rect, i.color = color, i.radius = radius;
    return i;
}

UiDrawList::Item& UiDrawList::image(const glm::vec4& rect, std::shared_ptr<Texture> texture,
                                    const glm::vec4& color, float fillAmount, Fill fill) {
    Item& i = next();
    i.type = Item::Type::Image, i.rect = rect, i.texture = std::move(texture), i.color = color;
    i.fillAmount = glm::clamp(fillAmount, 0.0f, 1.0f), i.fill = fill;
    return i;
}

UiDrawList::Item& UiDrawList::renderTextureImage(const glm::vec4& rect, RenderTexture* rt,
                                                 const glm::vec4& color) {
    Item& i = next();
    // The render texture is held by a plain pointer, so it must outlive the list's use of it.
    i.type = Item::Type::Image, i.rect = rect, i.renderTexture = rt, i.color = color;
    return i;
}

UiDrawList::Item& UiDrawList::icon(std::uint32_t codepoint, const glm::vec2& center, float size,
                                   const glm::vec4& color) {
    Item& i = next();
    i.type = Item::Type::Icon, i.codepoint = codepoint, i.face = FontFace::Icons;
    // Turns the centre into a top-left corner: centre (100, 50) with size 20 gives the rectangle
    // (90, 40, 20, 20).
    i.rect = {center.x - size * 0.5f, center.y - size * 0.5f, size, size}, i.size = size, i.color = color;
    return i;
}

UiDrawList::Item& UiDrawList::text(std::string_view utf8, const glm::vec2& position, float size,
                                   const glm::vec4& color, FontFace face, Align align) {
    Item& i = next();
    i.type = Item::Type::Text, i.text.assign(utf8), i.size = size, i.color = color, i.face = face,
    i.align = align;
    // The width stays 0 because the text is not measured here; x is the anchor that `align` refers
    // to.
    i.rect = {position.x, position.y, 0.0f, size};
    return i;
}

}  // namespace engine
