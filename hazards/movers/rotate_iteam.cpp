// SPDX-License-Identifier: MIT
#include "hazards/movers/rotate_iteam.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/object.h"
#include "hazards/movers/mover_models.h"

namespace hazards {

// Builds a wheel as wide as the shorter side of its map rectangle, parents the listed platforms to
// it on start, then turns it every frame.
void RotateIteam::onCreate() {
    const glm::vec2 size = mapSize({6.0f, 6.0f});
    buildModel("Wheel", MoverModels::wheel(std::min(size.x, size.y)));
}

void RotateIteam::onStart() {
    for (const auto& g : ground)
        if (engine::Object* o = g.get()) o->transform().setParent(&transform(), true);
}

void RotateIteam::onUpdate(float dt) {
    angle_ += speed * dt;
    transform().setEulerAngles({0, 0, angle_});
    // Must follow the wheel's turn, which the children inherit: the identity rotation levels them
    // again but leaves their carried positions.
    for (const auto& g : ground)
        if (engine::Object* o = g.get()) o->transform().setRotation(glm::quat(1, 0, 0, 0));
}

}  // namespace hazards
