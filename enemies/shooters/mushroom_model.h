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

/// A squat mushroom about 1.1 tall: a pale stalk with a grumpy face and a round spore-spout
/// mouth on the side it shoots at, under a wide red cap with white spots. "Idle" breathes; the
/// bool "attack" squashes it down (the wind-up) and "Puff" springs it up as it spits; the trigger
/// "Hit" jolts it (and the enemy's hit flash lights it up).
class MushroomModel {
  public:
    static constexpr float kHeight = 1.1f;
    static engine::Object& build(engine::Scene& scene, engine::Object& parent, bool facingRight);
    static glm::vec3 mouth(bool facingRight);
    static std::shared_ptr<const engine::AnimatorController> animator();
};

}  // namespace enemies
