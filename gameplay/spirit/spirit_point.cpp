// SPDX-License-Identifier: MIT
#include "gameplay/spirit/spirit_point.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/physics_world.h"
#include "gameplay/layers/layers.h"

namespace gameplay {

namespace {

float moveTowards(float value, float target, float maxStep) {
    if (std::fabs(target - value) <= maxStep) return target;
    return value + (target > value ? maxStep : -maxStep);
}

/// Half a turn looks at the camera: the side stays as it was until he clearly looks one way.
constexpr float kClearlyLooks = 0.2f;
/// Height of the middle of the anchor's wander box above the point, units.
constexpr float kBoxMiddle = 0.65f;

}  // namespace

float SpiritPoint::behind() const {
    const engine::Transform* hero = transform().parent();
    if (!hero) return swing_ < 0.0f ? -1.0f : 1.0f;
    const float looks = hero->forward().x;
    if (looks > kClearlyLooks) return -1.0f;
    if (looks < -kClearlyLooks) return 1.0f;
    return swing_ < 0.0f ? -1.0f : 1.0f;
}

void SpiritPoint::onStart() {
    swing_ = behind();
    place();
}

void SpiritPoint::onLateUpdate(float dt) {
    swing_ = moveTowards(swing_, behind(), swingSpeed * dt);
    place();
}

void SpiritPoint::place() {
    const engine::Transform* hero = transform().parent();
    if (!hero) return;
    float out = std::fabs(swing_) * side;
    const float way = swing_ < 0.0f ? -1.0f : 1.0f;
    const glm::vec3 head = hero->position() + glm::vec3(0.0f, height, 0.0f);
    engine::RaycastHit hit;
    if (auto* physics = engine().system<engine::PhysicsWorld>();
        out > 0.0f && physics &&
        physics->raycast(head + glm::vec3(0.0f, kBoxMiddle, 0.0f), {way, 0.0f, 0.0f}, hit, out + clearance,
                         Layers::mask({Layers::Ground})))
        out = std::max(0.0f, std::min(out, hit.distance - clearance));
    const float f = out / side;
    transform().setPosition(head + glm::vec3(way * out, arc * (1.0f - f * f), 0.0f));
    transform().setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace gameplay
