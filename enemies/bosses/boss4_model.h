// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

namespace engine {
class AnimatorController;
class Object;
class Scene;
}  // namespace engine

namespace enemies {

/// The fourth boss, a canyon golem about 2.6 wide and 3 tall: a hunched body of red sandstone
/// slabs seamed with glowing magma, a small head with ember eyes sunk between its shoulders, and
/// two huge fists. Built facing +z. States: "Idle", "Skill1" (leans in and trudges), "Skill2"
/// (raises both fists, then slams the ground: the spikes), "Skill3" (throws its arms up and
/// roars at the cliffs: the rocks), "Skill4" (draws back a fist and punches three times: the
/// shots), "Rotate", "Death" (crumbles to its knees). A magma core on its chest ("FistGlow",
/// hidden) swells before the shots.
class Boss4Model {
  public:
    static constexpr float kHeight = 2.8f;
    static engine::Object& build(engine::Scene& scene, engine::Object& parent);
    static std::shared_ptr<const engine::AnimatorController> animator();
};

}  // namespace enemies
