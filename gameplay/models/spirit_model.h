// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace gameplay {

/// The spirit companion: a glowing round wisp with little ears and a wispy tail. Its body is
/// emissive (it blooms) and lights what is near it. Built under `parent` as "Model/Body".
class SpiritModel {
  public:
    static engine::Object& build(engine::Scene& scene, engine::Object& parent,
                                 const glm::vec3& glow = {0.55f, 1.5f, 2.2f});
};

}  // namespace gameplay
