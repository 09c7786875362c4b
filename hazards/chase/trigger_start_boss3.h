// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace hazards {

class FireBoss3Move;

/// The start zone of a fire chase, as large as its map rectangle: the wall of fire waits until the
/// hero leaves it, whichever way, and then chases him; coming back in and out again changes nothing.
class TriggerStartBoss3 : public engine::Component {
  public:
    engine::WeakRef<engine::Object> fireBoss3Move;  ///< the object of the wall it lets go

    /// Builds the zone from the map rectangle.
    void onCreate() override;
    void onTriggerExit(engine::Collider& other) override;
};

}  // namespace hazards
