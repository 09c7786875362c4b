// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/component.h"
#include "platform/core/weak_ref.h"

namespace enemies {

/// The common base of every creature the hero can shoot or that hurts the hero by touch: a
/// count of hearts that each hero bullet lowers by one, the floating heart bar, the death
/// sequence (launch, dissolve, coin reward) and registration with the spirit's target list.
/// The hero's contact check reads `dame` from the EnemyBase on the object it touched.
class EnemyBase : public engine::Component {
public:
    int dame = 1;             ///< hearts the hero loses on touching this enemy
    int heart = 1;            ///< current hearts; the designer sets the starting value
    bool deathForce = true;   ///< death launches the body
    bool isDeath = false;     ///< set when the hearts run out; never cleared
};

}  // namespace enemies
