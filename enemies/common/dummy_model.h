// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

namespace engine {
class AnimatorController;
class Object;
class Scene;
}  // namespace engine

namespace enemies {

/// A straw practice dummy on a wooden post, a red-and-white target on its chest; the origin is
/// at the foot of the post. "Model/Body" (everything above the post) wobbles in the "Hit"
/// state, whose end calls the event "EndAnimHit".
class DummyModel {
  public:
    static constexpr float kHeight = 1.25f;
    static engine::Object& build(engine::Scene& scene, engine::Object& parent);
    static std::shared_ptr<const engine::AnimatorController> animator();
};

}  // namespace enemies
