// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace enemies {

/// Registers the enemy projectiles and their impact bursts as pooled templates
/// ("Content/bulletFlower", "Content/bulletMushroom", "Content/bulletSpook", "Content/bulletBoss1",
/// "Content/bulletBoss2" and their "Content/hit…" bursts). Shots are triggers on the EnemyBullet
/// layer tagged "Spike": the hero's contact check takes one heart for them.
class ProjectileTemplates {
  public:
    static void Register();
    /// Builds a few of each ahead of use, so the first volleys of a level allocate nothing.
    static void Prewarm();
    /// A shot's impact: a pooled burst named `name` of glowing sparks from colour `a` to `b`,
    /// `size` their largest size and `speed` their fastest.
    static engine::Object& ImpactBurst(engine::Scene& s, engine::Object* parent, const char* name,
                                       glm::vec4 a, glm::vec4 b, float size, float speed);
};

}  // namespace enemies
