// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

#include "engine/core/weak_ref.h"
#include "hazards/common/piece.h"
#include "toolkit/events/event_listener.h"

namespace engine {
class RigidBody;
}

namespace hazards {

/// A floor that gives way: the hero or a box touching it sets it shaking, and 0.2 s later it
/// drops under the physics. A revive puts it back where it started (unless `canReset` is off).
class FallingItem : public Piece {
  public:
    static constexpr float kDelay = 0.2f;  ///< s from a touch to the drop
    /// Fallen this far below its start it stops (it is out of the level) until a reset.
    static constexpr float kFallOut = 40.0f;

    engine::WeakRef<engine::RigidBody> rig;  ///< its own body, made on creation
    bool animOn = true;                      ///< the idle sway (its "animation") runs
    glm::vec3 startTrans{0.0f};              ///< world position, captured on the first frame
    bool canReset = true;                    ///< a revive puts it back
    bool isFalling = false;                  ///< dropped and not reset since

    /// Builds the planks, the kinematic body and the solid collider at the map rectangle's size.
    void onCreate() override;
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate(float dt) override;
    void onCollisionEnter(const engine::Collision& c) override;
    void onTriggerEnter(engine::Collider& other) override;

    /// Drops it (again calls change nothing while it falls).
    void StartFalling();
    /// Back at the start, resting, when `canReset`.
    void ResetObj();

  private:
    void touched(const engine::Object& other);
    void OnRevivel(engine::Component*, const toolkit::EventParam&);
    float sway_ = 0.0f;
};

}  // namespace hazards
