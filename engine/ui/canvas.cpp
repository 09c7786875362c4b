// SPDX-License-Identifier: MIT
#include "engine/ui/canvas.h"

#include <algorithm>

namespace engine {

namespace {
glm::vec2 gScreen{1920.0f, 1080.0f};
}

void Canvas::setScreenSize(glm::vec2 pixels) {
    // At least one pixel each way keeps scale() above zero, since size() and screenToCanvas()
    // divide by it.
    gScreen = glm::max(pixels, glm::vec2(1.0f));
}
glm::vec2 Canvas::screenSize() {
    return gScreen;
}

glm::vec2 Canvas::screenToCanvas(glm::vec2 px) {
    // Flips in pixels, then scales: on a 540-high screen, y 0 becomes 1080.
    return glm::vec2(px.x, gScreen.y - px.y) / scale();
}
glm::vec2 Canvas::canvasToScreen(glm::vec2 u) {
    glm::vec2 p = u * scale();
    return {p.x, gScreen.y - p.y};
}

}  // namespace engine
