// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

#include "engine/core/weak_ref.h"
#include "hazards/common/piece.h"

namespace engine {
class RigidBody;
}

namespace hazards {

/// A bounce mushroom (teal cap) standing on the bottom of its map rectangle: a body landing on
/// it gets a force of (its velocity + `direction`), its vertical speed held within ±`force`;
/// the cap squashes. Objects without a body are ignored.
class Mushroom : public Piece {
  public:
    engine::WeakRef<engine::RigidBody> otherRig;  ///< the last body bounced
    float force = 20.0f;                          ///< the cap on the vertical speed, units/s
    glm::vec3 direction{0.0f, 850.0f, 0.0f};      ///< the push
    float directionX = 0.0f;                      ///< map fields of `direction`
    float directionY = 850.0f;

    void onCreate() override;
    void onCollisionEnter(const engine::Collision& c) override;
    void onTriggerEnter(engine::Collider& other) override;

  private:
    void bounce(engine::RigidBody* body);
};

}  // namespace hazards
