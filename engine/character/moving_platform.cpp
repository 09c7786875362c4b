// SPDX-License-Identifier: MIT
#include "engine/character/moving_platform.h"

#include <tweeny/easing.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/plane_math.h"
#include "engine/physics/rigid_body.h"

namespace engine {

// Moves an object back and forth between two points, deriving its position from a leg fraction and
// a direction flag. Each physics step spends its time as progress on the current leg, flips
// direction when a leg is used up, then places the object on the eased line between the ends.
// Non-finite points are logged and leave the earlier ends in place.
MovingPlatform::MovingPlatform(const glm::vec3& from, const glm::vec3& to, float moveTime) {
    if (plane::finite(from) && plane::finite(to))
        from_ = from, to_ = to, pointsSet_ = true;
    else
        Log::error("MovingPlatform: points " + plane::text(from) + ", " + plane::text(to) + " refused");
    if (std::isfinite(moveTime)) moveTime_ = std::max(moveTime, kMinMoveTime);
}

void MovingPlatform::setPoints(const glm::vec3& from, const glm::vec3& to) {
    if (!plane::finite(from) || !plane::finite(to)) {
        Log::error("MovingPlatform on \"" + object().name() + "\": points " + plane::text(from) + ", " +
                   plane::text(to) + " refused");
        return;
    }
    from_ = from;
    to_ = to;
    pointsSet_ = true;
}

void MovingPlatform::setMoveTime(float seconds) {
    if (std::isnan(seconds)) {
        Log::error("MovingPlatform on \"" + object().name() + "\": move time NaN refused");
        return;
    }
    moveTime_ = std::max(seconds, kMinMoveTime);
}

void MovingPlatform::onCreate() {
    // Without points both ends are the object's own position, so every leg has zero length and it
    // stays put.
    if (!pointsSet_) from_ = to_ = transform().position();
    RigidBody* rb = object().getComponent<RigidBody>();
    if (!rb) rb = &object().addComponent<RigidBody>();
    rb->setKinematic(true);
    rb->setUseGravity(false);
    place();
}

void MovingPlatform::place() {
    const float eased = tweeny::easing::sinusoidalInOut.run(progress_, 0.0f, 1.0f);
    // Swapping the ends on the way back lets progress_ run from 0 to 1 on both legs.
    const glm::vec3& a = back_ ? to_ : from_;
    const glm::vec3& b = back_ ? from_ : to_;
    transform().setPosition(a + (b - a) * eased);
}

void MovingPlatform::onFixedUpdate(float dt) {
    float left = dt;
    // A short move time can finish several legs in one step.
    for (int guard = 0; left > 0.0f && guard < 64; ++guard) {
        // With moveTime_ 0.5, progress_ 0.75 and 0.25 s to spend, need is 0.125: the leg ends, and
        // the other 0.125 s puts the return leg at 0.25.
        float need = (1.0f - progress_) * moveTime_;
        if (left < need) {
            progress_ += left / moveTime_;
            left = 0.0f;
        } else {
            left -= need;
            progress_ = 0.0f;
            back_ = !back_;
        }
    }
    place();
}

}  // namespace engine
