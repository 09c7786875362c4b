// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace engine {
class Mesh;
}

namespace hazards {

/// The code-built looks of the traps: danger in warm reds and oranges, centred on their object
/// unless said otherwise; meshes of one size are shared.
class TrapModels {
  public:
    /// A stamping crusher: an iron-bound dark block with red warning stripes and orange spikes
    /// on its underside.
    static std::shared_ptr<engine::Mesh> stamper(glm::vec2 size);
    /// The slotted base of a sinking spike trap, its top at y 0.
    static std::shared_ptr<engine::Mesh> trapBase(float width);
    /// The spikes of a sinking trap, standing on y 0, about 0.6 high.
    static std::shared_ptr<engine::Mesh> trapSpikes(float width);
    /// Two emitters at the ends of a laser of `length`, along x.
    static std::shared_ptr<engine::Mesh> laserEmitters(float length);
    /// A beam (or the thin warning line) along x.
    static std::shared_ptr<engine::Mesh> laserBeam(float length, float thickness);
    /// A round saw blade of diameter `d` with orange teeth, in the x–y plane.
    static std::shared_ptr<engine::Mesh> saw(float d);
    /// Dots along a closed route of world points (not cached).
    static std::shared_ptr<engine::Mesh> rail(const std::vector<glm::vec3>& stops);
    /// A red thorny ball with angry eyes.
    static std::shared_ptr<engine::Mesh> chaser(float d);
    /// Orange-and-dark warning chevrons on the ground, their bottom at y 0.
    static std::shared_ptr<engine::Mesh> warningMarks(float width);
};

}  // namespace hazards
