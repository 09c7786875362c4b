// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/component.h"

namespace gameplay {

/// The aim point of a shootable object (enemy, chest, cage …): the spirit aims at this object's
/// position. It carries no state; shootable objects add it to the spirit's list while they are
/// in the spirit's detection volume.
class TargetShoot : public engine::Component {};

}  // namespace gameplay
