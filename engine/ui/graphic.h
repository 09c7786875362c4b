// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/tween/color_target.h"

namespace engine {

/// Something the UI pass draws in its object's RectTransform: a tinted colour and whether it
/// takes pointer events. Images and texts derive from it.
class Graphic : public Component, public ColorTarget {
  public:
    /// Pointer events stop at the top-most graphic with this set (and pass through others).
    bool raycastTarget = true;

    glm::vec4 color() const override { return color_; }
    void setColor(const glm::vec4& rgba) override { color_ = rgba; }
    float alpha() const { return color_.a; }
    void setAlpha(float a) { color_.a = a; }

  private:
    glm::vec4 color_{1.0f};
};

}  // namespace engine
