// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace engine {
class Renderer;
class RigidBody;
}  // namespace engine

namespace enemies {

/// A lobbed enemy shot (pooled as "bulletFlower", "bulletBoss2"): it hangs still until launched,
/// then flies the arc that gravity draws from its launch velocity. It does no damage itself; the
/// hero's contact check reads its tag. It ends on the first solid body or the hero it meets
/// (other trigger zones do not stop it), bursting its impact effect, and goes back to the pool.
class BulletFlower : public engine::Component {
  public:
    engine::WeakRef<engine::RigidBody> rig;
    std::string nameEffect = "hitBulletFlower";  ///< pooled key of the impact effect
    std::string nameAudio = "bulletExp";         ///< impact sound, played only while seen
    bool isVisible = false;
    engine::WeakRef<engine::Renderer> look;  ///< whose visibility `isVisible` follows

    /// Frees the body and adds `force` to its velocity.
    void AddForceBullet(const glm::vec3& force);

    void onEnable() override;
    void onUpdate(float dt) override;
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace enemies
