// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture;

/// The game's type faces: two rounded text faces and the icon face.
enum class FontFace { Comfortaa, Quicksand, Icons };

/// Glyphs as signed-distance fields in one shared atlas (baked with stb_truetype on first use),
/// so that one texture draws text at every size with crisp outlines and shadows. Works without
/// GL: measuring text for layout needs no window. Process-wide.
class FontLibrary {
  public:
    struct Glyph {
        int x = 0, y = 0, w = 0, h = 0;  ///< atlas rectangle, pixels
        float xoff = 0, yoff = 0;        ///< top-left of the rectangle from the pen, at bake size
        float advance = 0;               ///< pen advance at bake size
        bool valid = false;
    };
    static constexpr float kBakeSize = 48.0f;  ///< glyph pixel height the atlas holds
    static constexpr int kPadding = 6;         ///< SDF spread, pixels at bake size
    static constexpr int kAtlasSize = 1024;

    static FontLibrary& instance();

    /// False when the face's file is not installed (text in it then draws nothing).
    bool available(FontFace face);
    /// The glyph of a code point (baked on first use; missing glyphs give an invalid glyph).
    const Glyph& glyph(FontFace face, std::uint32_t codepoint);
    /// Bakes every glyph of a line of UTF-8 text that the atlas lacks. A frame calls this for all
    /// of its text before it hands the atlas to the GPU, so no letter is missing from the frame
    /// that first needs it.
    void prepare(FontFace face, std::string_view utf8);
    /// Width in pixels of a line of UTF-8 text at `pixelSize`.
    float measure(FontFace face, std::string_view utf8, float pixelSize);
    /// Distance from the top of a line to its baseline, at `pixelSize`.
    float ascent(FontFace face, float pixelSize);
    float kerning(FontFace face, std::uint32_t a, std::uint32_t b, float pixelSize);

    /// The atlas (alpha = distance field); its version changes when glyphs are added.
    const std::shared_ptr<Texture>& atlas() const { return atlas_; }

    /// Next code point of UTF-8 text at `i` (advances i); malformed bytes give U+FFFD.
    static std::uint32_t decodeUtf8(std::string_view s, std::size_t& i);

    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

  private:
    FontLibrary();
    struct Face;
    Face* face(FontFace f);
    bool place(int w, int h, int& x, int& y);

    std::vector<std::unique_ptr<Face>> faces_;
    std::shared_ptr<Texture> atlas_;
    int shelfX_ = 1, shelfY_ = 1, shelfH_ = 0;
    Glyph missing_;
};

}  // namespace engine
