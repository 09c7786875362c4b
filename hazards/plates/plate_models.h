// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>
#include <memory>

namespace engine {
class Mesh;
}

namespace hazards {

/// The code-built looks of the plates and the box.
class PlateModels {
  public:
    /// A plate's stone frame `width` wide, standing on y 0.
    static std::shared_ptr<engine::Mesh> frame(float width);
    /// The plate's teal button, its bottom at y 0.
    static std::shared_ptr<engine::Mesh> button(float width);
    /// A wooden crate of `size` with teal corner bands and a hand mark, centred.
    static std::shared_ptr<engine::Mesh> crate(float size);
};

}  // namespace hazards
