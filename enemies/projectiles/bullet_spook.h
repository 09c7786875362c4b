// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace engine {
class Renderer;
class RigidBody;
}  // namespace engine

namespace enemies {

/// A spook's dropped shot (pooled as "bulletSpook"): once launched it flies along its own
/// forward axis at `speed`, set each physics step, until the first solid body or the hero it
/// meets; then it bursts "hitBulletSpook" and goes back to the pool.
class BulletSpook : public engine::Component {
  public:
    static constexpr const char* kHitFx = "hitBulletSpook";
    float speed = 15.0f;  ///< units per second
    engine::WeakRef<engine::RigidBody> rb;
    bool isShoot = false;  ///< launched
    bool isVisible = false;
    engine::WeakRef<engine::Renderer> look;

    /// Turns the shot to Euler (x, −90, −90) and launches it: its forward axis is then
    /// (−cos x, −sin x, 0), so 90 points straight down, 130 down and towards +x, 50 towards −x.
    void AddEulerAnglesBullet(float eulerAnglesX);
    /// The world direction it flies along.
    glm::vec3 Forward() const;

    void onEnable() override;
    void onUpdate(float dt) override;
    void onFixedUpdate(float dt) override;
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace enemies
