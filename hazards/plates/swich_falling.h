// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/weak_ref.h"
#include "hazards/plates/pressure_plate.h"

namespace engine {
class RigidBody;
}

namespace hazards {

/// A pressure plate that drops an object (a loose floor or a box held up until then) the first
/// time it is pressed right down. The drop happens once; releasing only raises the plate.
class SwichFalling : public PressurePlate {
  public:
    engine::WeakRef<engine::Object> target;  ///< the map's reference to what it drops
    engine::WeakRef<engine::RigidBody> rig;  ///< its body, held kinematic until the drop
    bool isPush = false;                     ///< dropped

    void onStart() override;
    void Push() override;
    void StartFalling();
};

}  // namespace hazards
