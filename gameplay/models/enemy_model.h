// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace gameplay {

/// A test enemy: a horned blob about 0.8 wide with an angry face, "Model/Body" under `parent`,
/// bottom at y = −0.4 of it.
class EnemyModel {
  public:
    static engine::Object& build(engine::Scene& scene, engine::Object& parent,
                                 const glm::vec4& color = {0.62f, 0.28f, 0.78f, 1.0f});
};

}  // namespace gameplay
