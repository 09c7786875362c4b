// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

namespace engine {
class AnimatorController;
class Object;
class Scene;
}  // namespace engine

namespace enemies {

/// The fourth boss, a canyon golem filling its 2.4-wide, 2.8-tall body (the crags on its back
/// stand a little above): a hunched chest of dark basalt slabs over a molten core that glows
/// through the seams, a boulder hump bristling with slate crags, a small scowling head with
/// burning eyes sunk forward between its shoulders, and two long arms ending in huge fists,
/// their joints aglow. Built facing +z; seen from the side its depth is its width on screen.
/// States: "Idle" (breathes, fists sway), "Skill1" (leans in and trudges, fists swinging),
/// "Skill2" (raises both fists, then slams the ground: the spikes), "Skill3" (throws its arms up
/// and roars at the cliffs: the rocks), "Skill4" (punches with each fist in turn, once a shot),
/// "Rotate", "Death" (crumbles to its knees). Its core ("FistGlow", hidden) swells out of its
/// chest before the shots and lights what is round it.
class Boss4Model {
  public:
    static constexpr float kHeight = 2.8f;
    static engine::Object& build(engine::Scene& scene, engine::Object& parent);
    static std::shared_ptr<const engine::AnimatorController> animator();
};

}  // namespace enemies
