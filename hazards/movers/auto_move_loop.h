// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/weak_ref.h"
#include "hazards/common/piece.h"

namespace hazards {

/// A platform that shuttles between two bounds forever, at a steady speed: along x (turning to
/// face the way it goes) or, with `moveX` off, up and down. The hero rides it.
class AutoMoveLoop : public Piece {
  public:
    float speed = 2.0f;                      ///< units per second
    engine::WeakRef<engine::Object> point1;  ///< the low bound (left, or bottom)
    engine::WeakRef<engine::Object> point2;  ///< the high bound (right, or top)
    bool moveX = true;                       ///< horizontal; vertical when off
    int directionMove = 1;                   ///< +1 towards point2, -1 towards point1

    /// Builds the platform, its kinematic body and solid collider at the map rectangle's size.
    void onCreate() override;
    void onUpdate(float dt) override;
    virtual void MoveX(float dt);
    virtual void MoveY(float dt);
};

/// A marker with no behaviour that a level can put on what AutoMoveLoop moves.
class AutoMoveItem : public engine::Component {};

}  // namespace hazards
