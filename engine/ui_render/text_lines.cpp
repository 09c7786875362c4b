// SPDX-License-Identifier: MIT
#include "engine/ui_render/text_lines.h"

#include <sstream>

#include "engine/render/font_library.h"
#include "engine/ui/text.h"

namespace engine {

// Splits the text at its line breaks and, when wrapping, fills each line greedily with words until
// the next one would exceed the width.
std::vector<std::string> textLines(const Text& t, float pixelSize, float width) {
    std::vector<std::string> out;
    std::stringstream in(t.text);
    std::string para;
    while (std::getline(in, para)) {
        if (!t.wrap) {
            out.push_back(para);
            continue;
        }
        std::string line, word;
        std::stringstream words(para);
        // Reading by words collapses runs of spaces and drops leading ones in wrapped text.
        while (words >> word) {
            std::string tryLine = line.empty() ? word : line + " " + word;
            // A single word wider than the box is kept whole on its own line.
            if (!line.empty() &&
                FontLibrary::instance().measure(FontFace::Quicksand, tryLine, pixelSize) > width) {
                out.push_back(line);
                line = word;
            } else {
                line = tryLine;
            }
        }
        // Also keeps a blank paragraph as an empty line.
        out.push_back(line);
    }
    // Empty text still gives one line, so callers can rely on at least one.
    if (out.empty()) out.emplace_back();
    return out;
}

}  // namespace engine
