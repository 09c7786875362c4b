// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/font_library.h"

namespace engine {

class Texture;
class RenderTexture;

/// The UI pass's primitives for one frame, in screen pixels with the origin at the top left,
/// drawn in the order they were added over the finished world image.
class UiDrawList {
  public:
    enum class Fill { Horizontal, Vertical, Radial };
    enum class Align { Left, Center, Right };

    struct Item {
        enum class Type { RoundedRect, Image, Icon, Text } type = Type::RoundedRect;
        glm::vec4 rect{0.0f};   ///< x, y, width, height
        glm::vec4 color{1.0f};  ///< gamma space, alpha multiplies
        float radius = 0.0f;    ///< corner radius, pixels
        glm::vec4 outlineColor{0.0f};
        float outlineWidth = 0.0f;  ///< pixels
        glm::vec4 shadowColor{0.0f};
        glm::vec2 shadowOffset{0.0f};  ///< pixels, y down
        std::shared_ptr<Texture> texture;
        RenderTexture* renderTexture = nullptr;
        glm::vec4 uvRect{0, 0, 1, 1};
        float fillAmount = 1.0f;
        Fill fill = Fill::Horizontal;
        FontFace face = FontFace::Comfortaa;
        float size = 0.0f;  ///< text or icon pixel height
        Align align = Align::Left;
        std::string text;  ///< UTF-8; icons hold their code point in `codepoint`
        std::uint32_t codepoint = 0;
        float rotation = 0.0f;  ///< degrees clockwise on screen, about the rectangle's centre
        /// Texts only: the point their glyphs turn about by `rotation` (pixels).
        glm::vec2 pivot{0.0f};
    };

    /// A filled rectangle with rounded corners, an optional outline and a soft drop shadow.
    Item& roundedRect(const glm::vec4& rect, const glm::vec4& color, float radius);
    /// An image (white when no texture) tinted by colour; fillAmount < 1 shows part of it.
    Item& image(const glm::vec4& rect, std::shared_ptr<Texture> texture, const glm::vec4& color,
                float fillAmount = 1.0f, Fill fill = Fill::Horizontal);
    Item& renderTextureImage(const glm::vec4& rect, RenderTexture* rt,
                             const glm::vec4& color = glm::vec4(1.0f));
    /// An icon of the icon face (heart 0xE87D, lock 0xE897, coin 0xE263, star 0xE838 …) centred at `center`.
    Item& icon(std::uint32_t codepoint, const glm::vec2& center, float size, const glm::vec4& color);
    /// One line of text whose top is at position.y; position.x is its left, centre or right.
    Item& text(std::string_view utf8, const glm::vec2& position, float size, const glm::vec4& color,
               FontFace face = FontFace::Comfortaa, Align align = Align::Left);

    std::span<const Item> items() const { return {items_.data(), used_}; }
    /// Empties the list but keeps the items' storage, so a steady UI allocates nothing.
    void clear() { used_ = 0; }

  private:
    Item& next();
    std::vector<Item> items_;
    std::size_t used_ = 0;
};

}  // namespace engine
