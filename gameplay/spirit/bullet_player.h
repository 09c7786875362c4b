// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"
#include "engine/physics/collider.h"

namespace gameplay {

/// The spirit's bullet (the pooled item "bullet", tagged "Bullet"): it leaves on a short random
/// curve towards its target, then homes on it. It does no damage itself: what it enters counts
/// the hit. It ends on the first thing it touches (solid bodies and shootable hit boxes; other
/// trigger zones do not stop it), or silently when its target is gone, and always goes back to
/// the pool.
class BulletPlayer : public engine::Component {
  public:
    static constexpr const char* kPoolKey = "bullet";
    static constexpr const char* kHitFx = "bloodFx";

    engine::WeakRef<engine::Object> target;  ///< the aim point chased
    float speed = 14.0f;                     ///< homing speed, units/s

    /// Starts the curve towards the target's current position.
    void StartMove();
    /// Colours the bullet and its trail (linear HDR glow).
    void SetGlow(const glm::vec3& glow);

    void onUpdate(float dt) override;
    void onDisable() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onCollisionEnter(const engine::Collision& c) override;

  private:
    void explode();
    void giveBack();
};

}  // namespace gameplay
