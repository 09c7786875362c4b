// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>
#include <memory>

namespace engine {
class Mesh;
}

namespace hazards {

/// The code-built looks of the force pieces, in the safe teal of what the hero may ride.
class FieldModels {
  public:
    /// The vents at the foot of a force field `width` wide, standing on y 0.
    static std::shared_ptr<engine::Mesh> vents(float width);
    /// A bounce mushroom `width` wide standing on y 0: a teal cap with pale spots on a stem.
    static std::shared_ptr<engine::Mesh> mushroom(float width);
};

}  // namespace hazards
