// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

namespace engine {
class AnimatorController;
class Object;
class Scene;
}  // namespace engine

namespace enemies {

/// The second boss, a storm ram about 3 long and 2.6 tall: a slate-blue body under a thick mane
/// of storm cloud, two great curled horns veined with light, burning yellow eyes, hooves that
/// strike sparks. Built facing +z; an orb between its horns ("effectSkill3", hidden) gathers the
/// volley's glow. States: "Idle", "Skill1" (lowers its horns, paws, runs), "Skill2" (rears and
/// stamps: the lightning call), "Skill3" (raises its head to gather the orb), "Rotate".
class Boss2Model {
  public:
    static constexpr float kHeight = 1.9f;  ///< top of the back
    static engine::Object& build(engine::Scene& scene, engine::Object& parent);
    static std::shared_ptr<const engine::AnimatorController> animator();
};

}  // namespace enemies
