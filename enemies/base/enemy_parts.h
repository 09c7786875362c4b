// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace enemies {

class EnemyBase;

/// The pieces every shootable enemy carries besides its body, built under the enemy and wired
/// into it: the aim marker the spirit targets, the dissolve with its flakes and the hit flash.
class EnemyParts {
  public:
    /// A child "targetShoot" at local `at` with the marker component.
    static engine::Object& aimMarker(engine::Scene& scene, EnemyBase& enemy, const glm::vec3& at);
    /// A disabled DissolveSphere on the enemy dissolving `model`, with a child "flakes" (hidden)
    /// at local `at` that sheds dark-violet flakes while it runs.
    static void dissolve(engine::Scene& scene, EnemyBase& enemy, engine::Object& model, const glm::vec3& at);
    /// A HitFlash on the enemy lighting up the parts of `model` on each hit.
    static void hitFlash(EnemyBase& enemy, engine::Object& model);
};

}  // namespace enemies
