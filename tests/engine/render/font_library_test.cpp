// SPDX-License-Identifier: MIT
#include "engine/render/font_library.h"

#include <gtest/gtest.h>

#include "engine/render/texture.h"

using engine::FontFace;
using engine::FontLibrary;

// Checks the font library's UTF-8 decoder, its text widths and its glyph baking. The decoder test
// needs no fonts. The other works on the shared library instance and is skipped unless both the
// text face and the icon face are available.
TEST(FontLibrary, DecodesUtf8AndSurvivesBrokenBytes) {
    struct Case {
        std::string text;
        std::vector<std::uint32_t> codepoints;
    };
    const Case cases[] = {
        {"A+1", {'A', '+', '1'}},
        {"\xC3\xA9t\xC3\xA9", {0xE9, 't', 0xE9}},
        {"\xE2\x9C\x93", {0x2713}},
        {"\xF0\x9F\x98\x80", {0x1F600}},
        {"\xFFx", {0xFFFD, 'x'}},
        {"\xC3", {0xFFFD}},                        // cut short at the end
        {"\xE2\x28\xA1", {0xFFFD, 0x28, 0xFFFD}},  // a bad continuation byte is not swallowed
    };
    for (const Case& c : cases) {
        std::vector<std::uint32_t> got;
        // decodeUtf8 moves i forward itself, and must do so even on a bad byte or this loop would
        // not end. For E2 28 A1 it replaces E2 alone, reads 28 as a plain character, then replaces
        // the stray A1.
        for (std::size_t i = 0; i < c.text.size();) got.push_back(FontLibrary::decodeUtf8(c.text, i));
        EXPECT_EQ(got, c.codepoints) << c.text;
    }
}

TEST(FontLibrary, MeasuresTextAndIconsFromTheInstalledFaces) {
    auto& fonts = FontLibrary::instance();
    if (!fonts.available(FontFace::Comfortaa) || !fonts.available(FontFace::Icons))
        GTEST_SKIP() << "fonts not installed";
    const float one = fonts.measure(FontFace::Comfortaa, "Spirit", 40.0f);
    EXPECT_GT(one, 40.0f);
    EXPECT_NEAR(fonts.measure(FontFace::Comfortaa, "Spirit", 80.0f), one * 2.0f, one * 0.02f)
        << "scales with size";
    EXPECT_GT(fonts.measure(FontFace::Comfortaa, "Spirit Quest", 40.0f), one);
    for (std::uint32_t icon : {0xE87Du, 0xE897u, 0xE263u, 0xE838u}) {
        const auto& g = fonts.glyph(FontFace::Icons, icon);
        EXPECT_TRUE(g.valid) << std::hex << icon;
        EXPECT_GT(g.w, FontLibrary::kPadding * 2) << std::hex << icon;
    }
    // The instance is shared, so Q may have been baked already; the version then stays the same
    // instead of rising by one.
    const auto version = fonts.atlas()->version();
    fonts.glyph(FontFace::Quicksand, 'Q');
    fonts.glyph(FontFace::Quicksand, 'Q');
    EXPECT_LE(fonts.atlas()->version(), version + 1) << "a glyph is baked once";
}
