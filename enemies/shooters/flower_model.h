// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>
#include <memory>

namespace engine {
class AnimatorController;
class Object;
class Scene;
}  // namespace engine

namespace enemies {

/// A rooted flower about 1.6 tall: a rosette of leaves, a stem, and a round magenta head ringed
/// by petals whose toothy mouth opens towards the side it throws at. "Idle" sways the head; the
/// bool "attack" rears it back and swells it, then "Spit" snaps it forward.
class FlowerModel {
  public:
    static constexpr float kHeight = 1.6f;
    static engine::Object& build(engine::Scene& scene, engine::Object& parent, bool facingRight);
    /// Where the seeds leave, in the flower's space.
    static glm::vec3 mouth(bool facingRight);
    static std::shared_ptr<const engine::AnimatorController> animator(bool facingRight);

  private:
    static std::shared_ptr<const engine::AnimatorController> controller(float side);
};

}  // namespace enemies
