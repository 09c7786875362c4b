// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/weak_ref.h"
#include "hazards/common/piece.h"

namespace hazards {

/// The movement kit's scripted platform placed in a level (map class "MovingPlatform"): a teal
/// platform ping-ponging between two points with an ease-in-out curve, one leg per `moveTime`.
class ScriptedPlatform : public Piece {
  public:
    engine::WeakRef<engine::Object> point1;  ///< one end (its centre goes there)
    engine::WeakRef<engine::Object> point2;  ///< the other end
    float moveTime = 3.0f;                   ///< s per leg

    /// Builds the platform, its collider and the kit's mover between the two points.
    void onCreate() override;
};

}  // namespace hazards
