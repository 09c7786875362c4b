// SPDX-License-Identifier: MIT
#include "effects/decor/hover_follow.h"

#include <cmath>

#include "engine/core/object.h"

namespace effects {

// Keeps a bob-free home point that starts at the target, eases after it in late update, and
// receives the sine bob only when the position is written.
void HoverFollow::onStart() {
    if (engine::Object* t = target.get())
        home_ = t->transform().position() + offset;
    else
        home_ = transform().position();
}

void HoverFollow::onLateUpdate(float dt) {
    if (dt <= 0.0f) return;
    if (engine::Object* t = target.get()) {
        const glm::vec3 goal = t->transform().position() + offset;
        // Exponential easing makes the pace independent of frame rate: after smoothTime seconds
        // about 5% (e^-3) of the gap remains.
        const float k = 1.0f - std::exp(-dt * 3.0f / std::max(0.01f, smoothTime));
        home_ += (goal - home_) * k;
    }
    home_.y += riseSpeed * dt;
    phase_ += dt;
    const float bob = bobHeight * std::sin(phase_ * 6.2831853f / std::max(0.1f, bobPeriod));
    transform().setPosition(home_ + glm::vec3(0.0f, bob, 0.0f));
}

}  // namespace effects
