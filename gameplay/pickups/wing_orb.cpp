// SPDX-License-Identifier: MIT
#include "gameplay/pickups/wing_orb.h"

#include "engine/core/object.h"
#include "gameplay/pickups/pickup_models.h"

namespace gameplay {

// Puts the orb's model on this object first, then hands over to TestFly's own set-up.
void WingOrb::onCreate() {
    PickupModels::wingOrb(object().scene(), object());
    TestFly::onCreate();
}

}  // namespace gameplay
