// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>
#include <memory>

namespace engine {
class Mesh;
}

namespace hazards {

/// The code-built looks of the falling pieces, centred on their object, cached per size.
class FallingModels {
  public:
    /// A loose floor: teal planks on two rails, split by warm orange cracks, a few pebbles
    /// hanging under it — safe to stand on, but not for long.
    static std::shared_ptr<engine::Mesh> planks(glm::vec2 size);
    /// A crushing block: dark heavy stone with a red band, glaring eyes and a row of orange
    /// spikes along its bottom.
    static std::shared_ptr<engine::Mesh> crusher(glm::vec2 size);
};

}  // namespace hazards
