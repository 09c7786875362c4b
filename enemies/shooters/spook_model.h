// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

namespace engine {
class AnimatorController;
class Object;
class Scene;
}  // namespace engine

namespace enemies {

/// A hovering ghost about 1.1 tall: a pale violet sheet with a ragged hem, stubby arms, hollow
/// eyes and a wailing mouth. "Idle" bobs and sways the hem; the bool "attack" puffs it up with
/// its arms raised, and "Drop" shakes it as the fan leaves.
class SpookModel {
  public:
    static engine::Object& build(engine::Scene& scene, engine::Object& parent);
    static std::shared_ptr<const engine::AnimatorController> animator();
};

}  // namespace enemies
