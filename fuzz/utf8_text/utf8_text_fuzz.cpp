// SPDX-License-Identifier: MIT
// Text shown by the game may come from files and the network: decoding and measuring any bytes
// must end, stay in bounds and never produce more code points than bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/render/font_library.h"
#include "engine/render/ui_draw_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t before = i;
        const std::uint32_t cp = engine::FontLibrary::decodeUtf8(text, i);
        if (i <= before || i > text.size() || cp > 0x1FFFFF) std::abort();
        ++count;
    }
    if (count > size) std::abort();
    auto& fonts = engine::FontLibrary::instance();
    if (fonts.measure(engine::FontFace::Quicksand, text.substr(0, 256), 32.0f) < 0.0f) std::abort();
    engine::UiDrawList list;
    list.text(text.substr(0, 64), {0, 0}, 20.0f, {1, 1, 1, 1});
    list.clear();
    return 0;
}
