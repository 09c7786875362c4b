// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

namespace engine {
class AnimatorController;
class Object;
class Scene;
}  // namespace engine

namespace enemies {

/// The sixth boss, the crystal warden, about 3.4 wide and 4.6 tall: a faceted indigo torso
/// hovering over a bed of crystals it grew from, a glowing heart gem in its chest, a pale
/// crowned head with cyan eyes, two huge floating crystal fists and a halo of shards behind its
/// head. Built facing the camera (+z). States: "Dormant" (sunk in its crystal bed, only the
/// crown showing), "Spawn" (trigger: it rises and spreads its fists, 2.5 s), "Idle", "Ready"
/// (bool: fists raised, trembling, the wind-up of the slam and the spin), "Skill1" (a clench that
/// primes the mines), "Skill2" (fists to the sky: the rain), "Skill3" (both fists slam the floor,
/// its impact 0.35 s in), "Skill4" (the spin), "Death" (trigger: it cracks and sinks back).
class Boss6Model {
  public:
    static constexpr float kHeight = 4.4f;
    static constexpr float kWidth = 2.4f;  ///< of its body's box (its fists stand out of it)
    static engine::Object& build(engine::Scene& scene, engine::Object& parent);
    static std::shared_ptr<const engine::AnimatorController> animator();
};

}  // namespace enemies
