// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace hazards {

/// The spirit's spring: a round stone basin brimming with glowing blue water between two
/// lantern posts, sparkles rising from it. "Model" under `parent`, standing on y = 0.
class SpringModel {
  public:
    static engine::Object& build(engine::Scene& scene, engine::Object& parent);
};

}  // namespace hazards
