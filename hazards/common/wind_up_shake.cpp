// SPDX-License-Identifier: MIT
#include "hazards/common/wind_up_shake.h"

#include <cmath>

#include "engine/core/object.h"

namespace hazards {

// Moves its object around the local origin for a set time, with start setting the clocks and
// onUpdate running them down.
void WindUpShake::start(float seconds, float amount) {
    left_ = length_ = seconds;
    amount_ = amount;
    t_ = 0.0f;
}

void WindUpShake::onUpdate(float dt) {
    if (left_ <= 0.0f) return;
    left_ -= dt;
    t_ += dt;
    if (left_ <= 0.0f) {
        transform().setLocalPosition(glm::vec3(0.0f));
        return;
    }
    // Grows from half to full strength: an amount of 0.14 starts near 0.07. A zero length never
    // reaches this division.
    const float k = amount_ * (0.5f + 0.5f * t_ / length_);
    transform().setLocalPosition({std::sin(t_ * 90.0f) * k, std::fabs(std::sin(t_ * 55.0f)) * k, 0.0f});
}

}  // namespace hazards
