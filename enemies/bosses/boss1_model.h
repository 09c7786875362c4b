// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

namespace engine {
class AnimatorController;
class Object;
class Scene;
}  // namespace engine

namespace enemies {

/// The first boss, a horned bramble boar about 3.2 long and 2.3 tall to the tip of its horn: a
/// heavy moss-green body under bark plates, a ridge of thorns along its back, a great curved horn
/// and two tusks, burning orange eyes, four stumpy legs. Built facing +z (the camera); the boss
/// turns it to face ±x. States: "Idle" (breathing), "Skill1" (rears up and paws the ground, then
/// runs with its head down), "Skill2" (lowers its head as its horn swells with light), "Rotate"
/// (while "IsRotate": a heavy side-step). The integer "Skill" picks the skill state; 0 goes back
/// to idle.
class Boss1Model {
  public:
    static constexpr float kLength = 3.2f;
    static constexpr float kHeight = 1.7f;  ///< top of the back
    static engine::Object& build(engine::Scene& scene, engine::Object& parent);
    static std::shared_ptr<const engine::AnimatorController> animator();
};

}  // namespace enemies
