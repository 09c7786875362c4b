// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

namespace engine {

/// Something with an RGBA colour that tweens can fade and tint: mesh renderers, UI images and
/// texts implement it. Components are 0..1 per channel; alpha is w.
class ColorTarget {
  public:
    virtual ~ColorTarget() = default;
    virtual glm::vec4 color() const = 0;
    virtual void setColor(const glm::vec4& rgba) = 0;
};

}  // namespace engine
