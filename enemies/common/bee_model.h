// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

namespace engine {
class AnimatorController;
class Object;
class Scene;
}  // namespace engine

namespace enemies {

/// A flying bee about 0.8 long, facing −x: a striped abdomen ending in a stinger, a dark head
/// with angry red eyes, antennae, and two wings ("Model/WingL", "Model/WingR") that the "Fly"
/// clip flaps while the body bobs.
class BeeModel {
  public:
    static engine::Object& build(engine::Scene& scene, engine::Object& parent);
    static std::shared_ptr<const engine::AnimatorController> animator();
};

}  // namespace enemies
