// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

namespace engine {
class AnimatorController;
class Object;
class Scene;
}  // namespace engine

namespace enemies {

/// The fifth boss, a crystal beast about 3.4 long and 2.0 tall at the shoulder: a heavy
/// four-legged body of night-blue hide, a ridge of glowing violet and cyan crystals along its back,
/// a low head with a crystal horn and pale cyan eyes, and a crystal-tipped tail. Built facing +z.
/// States: "Idle", "Skill1" (lowers its horn and gallops: the long charge), "Skill2" (rears its
/// head back, its horn swelling with light, and thrusts it forward: the shot), "Skill3" (rears on
/// its hind legs and stamps the floor: the dropping tiles), "Rotate", "Death" (its legs fold and
/// it sinks onto its belly, nose down). The horn's light ("HornGlow", hidden) swells before the shot.
class Boss5Model {
  public:
    static constexpr float kHeight = 2.0f;  ///< its hide's top; the crystals stand above
    static engine::Object& build(engine::Scene& scene, engine::Object& parent);
    static std::shared_ptr<const engine::AnimatorController> animator();
};

}  // namespace enemies
