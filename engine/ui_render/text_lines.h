// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace engine {

class Text;

/// The lines a text is drawn in at `pixelSize` in a box `width` wide: its own lines, each broken
/// between words where it would run past the width when the text wraps. Layout code that sizes a
/// box to its text asks this, so the box and the drawing agree.
std::vector<std::string> textLines(const Text& t, float pixelSize, float width);

}  // namespace engine
