// SPDX-License-Identifier: MIT
#pragma once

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
};

}  // namespace enemies
