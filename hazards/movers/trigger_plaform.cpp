// SPDX-License-Identifier: MIT
#include "hazards/movers/trigger_plaform.h"

#include "engine/character/moving_platform.h"
#include "engine/core/object.h"
#include "engine/physics/box_collider.h"
#include "gameplay/level/map_shape.h"

namespace hazards {

// Slows another object's MovingPlatform when something tagged Player enters a trigger box. The box
// takes the map shape's size, or 2 by 2 when there is no shape or a side is not positive. Leaving
// the zone does not restore the old time.
void TRiggerPlaform::onCreate() {
    glm::vec2 size(2.0f, 2.0f);
    if (auto* shape = object().getComponent<gameplay::MapShape>())
        if (shape->size.x > 0.0f && shape->size.y > 0.0f) size = shape->size;
    object().addComponent<engine::BoxCollider>(glm::vec3(size, 1.0f)).setTrigger(true);
}

void TRiggerPlaform::onTriggerEnter(engine::Collider& other) {
    if (!other.object().compareTag("Player")) return;
    if (engine::Object* p = myPlatform.get())
        if (auto* mover = p->getComponent<engine::MovingPlatform>()) mover->setMoveTime(kSlowMoveTime);
}

}  // namespace hazards
