// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>
#include <string>

namespace engine {
class Button;
class Image;
class Object;
class RectTransform;
class Scene;
class Text;
class Toggle;
}  // namespace engine

namespace screens {

/// Builds the pieces every screen is made of, in one look: rounded panels with a soft drop
/// shadow, outlined rounded labels, chunky buttons with a darker lip, icons from the icon font.
/// Objects are named after the screen fields that refer to them (the runner finds them so).
class UiBuilder {
  public:
    // The palette of the screens.
    static constexpr glm::vec4 kPanel{0.16f, 0.13f, 0.30f, 0.97f};
    static constexpr glm::vec4 kPanelInner{0.23f, 0.19f, 0.42f, 1.0f};
    static constexpr glm::vec4 kGreen{0.30f, 0.78f, 0.36f, 1.0f};
    static constexpr glm::vec4 kBlue{0.25f, 0.55f, 0.95f, 1.0f};
    static constexpr glm::vec4 kOrange{1.0f, 0.62f, 0.18f, 1.0f};
    static constexpr glm::vec4 kRed{0.92f, 0.30f, 0.36f, 1.0f};
    static constexpr glm::vec4 kPurple{0.62f, 0.40f, 0.92f, 1.0f};
    static constexpr glm::vec4 kGold{1.0f, 0.82f, 0.22f, 1.0f};
    static constexpr glm::vec4 kHeart{1.0f, 0.30f, 0.40f, 1.0f};
    static constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr glm::vec4 kInk{0.10f, 0.07f, 0.20f, 1.0f};

    // Icon-font code points.
    static constexpr char32_t kIconHeart = 0xE87D;
    static constexpr char32_t kIconCoin = 0xE263;
    static constexpr char32_t kIconStar = 0xE838;
    static constexpr char32_t kIconLock = 0xE897;
    static constexpr char32_t kIconPause = 0xE034;
    static constexpr char32_t kIconPlay = 0xE037;
    static constexpr char32_t kIconHome = 0xE88A;
    static constexpr char32_t kIconReplay = 0xE042;
    static constexpr char32_t kIconSkip = 0xE044;
    static constexpr char32_t kIconClose = 0xE5CD;
    static constexpr char32_t kIconMusic = 0xE405;
    static constexpr char32_t kIconSound = 0xE050;
    static constexpr char32_t kIconVibration = 0xE62D;
    static constexpr char32_t kIconSettings = 0xE8B8;
    static constexpr char32_t kIconGift = 0xE8F6;
    static constexpr char32_t kIconCalendar = 0xE916;
    static constexpr char32_t kIconCards = 0xE41D;
    static constexpr char32_t kIconWardrobe = 0xF19E;  // a clothes hanger: the skins
    static constexpr char32_t kIconMap = 0xE55B;
    static constexpr char32_t kIconVideo = 0xE04B;
    static constexpr char32_t kIconSpin = 0xE863;

    explicit UiBuilder(engine::Scene& scene) : scene_(scene) {}

    engine::Scene& scene() const { return scene_; }

    /// The RectTransform of `o`, added when missing.
    static engine::RectTransform& rect(engine::Object& o);

    /// A full-screen root (for a menu): stretched over its parent, optionally dimming behind it.
    engine::Object& root(const char* name, engine::Object* parent, float dim = 0.0f);
    /// A rounded panel with a soft shadow under it, at an anchor point of `parent`.
    engine::Object& panel(engine::Object& parent, const char* name, glm::vec2 anchor, glm::vec2 at,
                          glm::vec2 size, glm::vec4 colour = kPanel, float radius = 42.0f);
    /// A text; `size` is the font size in canvas units.
    engine::Text& label(engine::Object& parent, const char* name, const std::string& text, float size,
                        glm::vec2 anchor, glm::vec2 at, glm::vec2 box, glm::vec4 colour = kWhite);
    /// An icon glyph in a box of `size`.
    engine::Image& icon(engine::Object& parent, const char* name, char32_t glyph, glm::vec2 anchor,
                        glm::vec2 at, float size, glm::vec4 colour);
    /// A rounded button with a darker lip under it, an optional icon and an optional caption.
    engine::Button& button(engine::Object& parent, const char* name, glm::vec2 anchor, glm::vec2 at,
                           glm::vec2 size, glm::vec4 colour, char32_t glyph, const std::string& caption,
                           float captionSize = 40.0f);
    /// A round icon button.
    engine::Button& roundButton(engine::Object& parent, const char* name, glm::vec2 anchor, glm::vec2 at,
                                float size, glm::vec4 colour, char32_t glyph);
    /// A switch row: icon, caption, and a pill that is green when on and grey when off.
    engine::Toggle& toggle(engine::Object& parent, const char* name, glm::vec2 at, char32_t glyph,
                           const std::string& caption);
    /// A red badge dot on the top-right corner of `parent` (the "something new" mark).
    engine::Object& badge(engine::Object& parent, const char* name);

  private:
    engine::Scene& scene_;
};

}  // namespace screens
