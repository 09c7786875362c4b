// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace engine {
class Renderer;
}

namespace enemies {

/// A straight enemy shot (pooled as "bulletMushroom", "bulletBoss1"): it flies along
/// `direction` at `speed`, in its own axes (it is handed out unturned, so these are the world
/// axes), until the first solid body or the hero it meets; then it bursts its impact effect and
/// goes back to the pool.
class BulletDirection : public engine::Component {
  public:
    float speed = 6.0f;  ///< units per second (times the length of `direction`)
    glm::vec3 direction{0.0f};
    std::string effectHit = "hitBulletMushroom";  ///< pooled key of the impact effect
    std::string audioName = "bulletExp";          ///< impact sound, played only while seen
    bool isVisible = false;
    engine::WeakRef<engine::Renderer> look;

    void AddDirection(const glm::vec3& d) { direction = d; }

    void onEnable() override { direction = glm::vec3(0.0f); }
    void onUpdate(float dt) override;
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace enemies
