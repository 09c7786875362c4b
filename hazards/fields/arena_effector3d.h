// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

#include "engine/core/weak_ref.h"
#include "hazards/common/piece.h"

namespace engine {
class RigidBody;
}

namespace hazards {

/// A force field (an updraft of teal motes over vents) as big as its map rectangle: the body
/// that entered last is pushed each physics step by (its velocity + `direction`) × the step, as
/// a force, once for each collider inside, and its vertical speed is held within ±`force`.
class ArenaEffector3D : public Piece {
  public:
    float force = 8.0f;                        ///< the cap on the vertical speed, units/s
    glm::vec3 direction{0.0f, 4000.0f, 0.0f};  ///< the push (a force each step: 4000 lifts the hero)
    float directionX = 0.0f;                   ///< map fields of `direction`
    float directionY = 4000.0f;
    engine::WeakRef<engine::RigidBody> otherRig;  ///< the last body that entered

    void onCreate() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;
};

}  // namespace hazards
