// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>
#include <memory>

namespace engine {
class Mesh;
}

namespace hazards {

/// The code-built looks of what the hero rides: the safe teal of the springs, centred on
/// their object, shared per size.
class MoverModels {
  public:
    /// A rideable platform: a teal slab with a lighter top, rivets and small glowing arrows
    /// along its sides when `arrows` (it moves on its own).
    static std::shared_ptr<engine::Mesh> platform(glm::vec2 size, bool arrows);
    /// A turning wheel of diameter `d`: hub, spokes and rim, in the x–y plane behind the path.
    static std::shared_ptr<engine::Mesh> wheel(float d);
};

}  // namespace hazards
