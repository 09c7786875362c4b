// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

#include "platform/core/component.h"

namespace engine {

/// Something the UI pass draws in its object's RectTransform: a tinted colour and whether it
/// takes pointer events. Images and texts derive from it.
class Graphic : public Component {
public:
    glm::vec4 color{1.0f};
    /// Pointer events stop at the top-most graphic with this set (and pass through others).
    bool raycastTarget = true;

    float alpha() const { return color.a; }
    void setAlpha(float a) { color.a = a; }
};

}  // namespace engine
