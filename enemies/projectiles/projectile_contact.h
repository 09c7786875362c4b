// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class Collider;
class Object;
class Renderer;
}  // namespace engine

namespace enemies {

/// What the enemy projectiles share: which contacts end them, whether they are seen, and the
/// way back to the pool.
class ProjectileContact {
  public:
    /// Level terrain, the hero, boxes and other solid bodies end a shot; trigger zones (camera
    /// zones, checkpoints, coins) do not, except the hero's own.
    static bool Stops(const engine::Collider& other);
    static bool Seen(const engine::Renderer* look);
    /// Below the map's bottom nothing can stop a shot any more.
    static constexpr float kLostBelow = -12.0f;
    /// Back to the pool (or switched off when there is none).
    static void GiveBack(engine::Object& shot);
};

}  // namespace enemies
