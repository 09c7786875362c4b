// SPDX-License-Identifier: MIT
#include "engine/render/font_library.h"

#include <stb_truetype.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace engine {

// Loads fonts on demand, bakes their glyphs into one distance-field atlas and answers layout
// questions from the same data. A query for a face goes through face(), which reads and parses the
// file once and remembers the outcome. glyph() then bakes a missing code point, gets room from
// place() and caches the result in that face's map. Metrics are kept at kBakeSize or in font units
// and scaled to the requested size on the way out. stb_truetype keeps pointing into the face's
// byte buffer, so those bytes must not change while the face is in use.
struct FontLibrary::Face {
    std::string path;
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    bool tried = false, ok = false;
    float scale = 1.0f;  // at kBakeSize
    int ascent = 0;
    std::unordered_map<std::uint32_t, Glyph> glyphs;
};

namespace {
const char* facePath(FontFace f) {
    switch (f) {
        case FontFace::Comfortaa:
            return "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
        case FontFace::Quicksand:
            return "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
        case FontFace::Icons:
            return "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";
    }
    return "";
}
}  // namespace

FontLibrary& FontLibrary::instance() {
    static FontLibrary lib;
    return lib;
}

FontLibrary::FontLibrary() {
    // face() indexes by the same enum cast, so this count and the enumerator order must agree with
    // facePath().
    for (int i = 0; i < 3; ++i) {
        faces_.push_back(std::make_unique<Face>());
        faces_.back()->path = facePath(static_cast<FontFace>(i));
    }
    atlas_ = std::make_shared<Texture>(kAtlasSize, kAtlasSize, Texture::Format::Alpha8);
    // Zero is the far-outside end of the distance field, so the gaps place() leaves between glyphs
    // show no ink when filtering touches them.
    std::fill(atlas_->pixels().begin(), atlas_->pixels().end(), std::uint8_t{0});
}

FontLibrary::~FontLibrary() = default;

FontLibrary::Face* FontLibrary::face(FontFace f) {
    Face& fc = *faces_[static_cast<int>(f)];
    if (!fc.tried) {
        // Set before loading, so a missing file costs one attempt and one warning rather than one
        // per glyph.
        fc.tried = true;
        std::ifstream in(fc.path, std::ios::binary);
        fc.data.assign(std::istreambuf_iterator<char>(in), {});
        if (!fc.data.empty() &&
            stbtt_InitFont(&fc.info, fc.data.data(), stbtt_GetFontOffsetForIndex(fc.data.data(), 0))) {
            fc.ok = true;
            fc.scale = stbtt_ScaleForPixelHeight(&fc.info, kBakeSize);
            int asc, desc, gap;
            stbtt_GetFontVMetrics(&fc.info, &asc, &desc, &gap);
            fc.ascent = asc;
        } else {
            Log::warning("font not installed or unreadable: " + fc.path);
        }
    }
    return fc.ok ? &fc : nullptr;
}

bool FontLibrary::available(FontFace f) {
    return face(f) != nullptr;
}

// Packs left to right on shelves with a one-pixel gap. With shelfX_ at 1000 and w = 30, 1031
// exceeds 1024, so the glyph starts a new shelf below the tallest one of the old.
bool FontLibrary::place(int w, int h, int& x, int& y) {
    if (shelfX_ + w + 1 > kAtlasSize) {
        shelfX_ = 1;
        shelfY_ += shelfH_ + 1;
        shelfH_ = 0;
    }
    if (shelfY_ + h + 1 > kAtlasSize) return false;
    x = shelfX_, y = shelfY_;
    shelfX_ += w + 1;
    shelfH_ = std::max(shelfH_, h);
    return true;
}

const FontLibrary::Glyph& FontLibrary::glyph(FontFace f, std::uint32_t cp) {
    Face* fc = face(f);
    if (!fc) return missing_;
    auto it = fc->glyphs.find(cp);
    if (it != fc->glyphs.end()) return it->second;
    Glyph g;
    int index = stbtt_FindGlyphIndex(&fc->info, static_cast<int>(cp));
    // Index 0 is the font's missing glyph; a space is let through regardless, since its advance is
    // needed.
    if (index != 0 || cp == ' ') {
        int adv, lsb;
        stbtt_GetGlyphHMetrics(&fc->info, index, &adv, &lsb);
        g.advance = adv * fc->scale;
        int w = 0, h = 0, xo = 0, yo = 0;
        // The outline sits at 128 and the value falls by 128 / 6 per pixel: 3 pixels outside gives
        // 64, and 6 pixels outside gives 0.
        unsigned char* sdf = stbtt_GetGlyphSDF(&fc->info, fc->scale, index, kPadding, 128, 128.0f / kPadding,
                                               &w, &h, &xo, &yo);
        // Set before the bitmap test, so a glyph without an outline, or without room, still moves
        // the pen.
        g.valid = true;
        if (sdf && w > 0 && h > 0) {
            int x, y;
            if (place(w, h, x, y)) {
                auto& px = atlas_->pixels();
                for (int r = 0; r < h; ++r)
                    for (int c = 0; c < w; ++c)
                        px[static_cast<std::size_t>(y + r) * kAtlasSize + x + c] = sdf[r * w + c];
                atlas_->changed();
                g.x = x, g.y = y, g.w = w, g.h = h;
                g.xoff = static_cast<float>(xo), g.yoff = static_cast<float>(yo);
            } else {
                Log::warning("glyph atlas is full");
            }
        }
        if (sdf) stbtt_FreeSDF(sdf, nullptr);
    }
    // Invalid glyphs are cached too. References stay good because unordered_map does not move its
    // elements when it grows.
    return fc->glyphs.emplace(cp, g).first->second;
}

float FontLibrary::kerning(FontFace f, std::uint32_t a, std::uint32_t b, float px) {
    Face* fc = face(f);
    if (!fc) return 0.0f;
    return stbtt_GetCodepointKernAdvance(&fc->info, static_cast<int>(a), static_cast<int>(b)) * fc->scale *
           px / kBakeSize;
}

float FontLibrary::ascent(FontFace f, float px) {
    Face* fc = face(f);
    return fc ? fc->ascent * fc->scale * px / kBakeSize : 0.0f;
}

void FontLibrary::prepare(FontFace f, std::string_view s) {
    for (std::size_t i = 0; i < s.size();) glyph(f, decodeUtf8(s, i));
}

float FontLibrary::measure(FontFace f, std::string_view s, float px) {
    float w = 0.0f;
    std::uint32_t prev = 0;
    for (std::size_t i = 0; i < s.size();) {
        std::uint32_t cp = decodeUtf8(s, i);
        if (prev) w += kerning(f, prev, cp, px);
        w += glyph(f, cp).advance * px / kBakeSize;
        prev = cp;
    }
    return w;
}

// Needs i < s.size() and moves i by at least one, so callers' loops end. For E2 82 AC, n is 2 and
// the lead gives 2; the next bytes make 0x82, then 0x20AC, and i moves by 3.
std::uint32_t FontLibrary::decodeUtf8(std::string_view s, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (n <= 0) {
        ++i;
        return n == 0 ? c : 0xFFFD;
    }
    if (i + n >= s.size()) {
        i = s.size();
        return 0xFFFD;
    }
    std::uint32_t cp = c & (0x3F >> n);
    for (int k = 1; k <= n; ++k) {
        unsigned char d = byte(i + k);
        if ((d & 0xC0) != 0x80) {
            // Stops on the offending byte instead of passing it, as it may start the next
            // character.
            i += k;
            return 0xFFFD;
        }
        cp = (cp << 6) | (d & 0x3F);
    }
    i += n + 1;
    return cp;
}

}  // namespace engine
