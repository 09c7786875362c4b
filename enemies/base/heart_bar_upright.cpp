// SPDX-License-Identifier: MIT
#include "enemies/base/heart_bar_upright.h"

#include "engine/core/object.h"

namespace enemies {

// Overwrites the bar's world rotation with identity (w comes first) every frame.
void HeartBarUpright::onLateUpdate(float) {
    transform().setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace enemies
