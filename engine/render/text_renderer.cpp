// SPDX-License-Identifier: MIT
#include "engine/render/text_renderer.h"

#include "engine/core/object.h"

namespace engine {

Bounds TextRenderer::worldBounds() const {
    const float s = size * transform().lossyScale().y;
    // Measured at a nominal pixel size, so a change of text is the only cost.
    const float w = FontLibrary::instance().measure(face, text, 32.0f) / 32.0f * s;
    const float r = 0.5f * std::sqrt(w * w + s * s) + 1e-3f;
    return Bounds::fromCenterExtents(transform().position(), glm::vec3(r));
}

}  // namespace engine
