// SPDX-License-Identifier: MIT
#include "gameplay/story/trigger_zone.h"

#include "engine/core/object.h"
#include "engine/physics/box_collider.h"
#include "gameplay/level/map_shape.h"

namespace gameplay {

// Adds a one-unit-deep trigger box sized from the object's MapShape; a missing shape, or one
// without two positive sides, gives 1 × 2 instead.
void TriggerZone::addTrigger(engine::Object& object) {
    glm::vec2 size(1.0f, 2.0f);
    if (auto* shape = object.getComponent<MapShape>())
        if (shape->size.x > 0.0f && shape->size.y > 0.0f) size = shape->size;
    object.addComponent<engine::BoxCollider>(glm::vec3(size, 1.0f)).setTrigger(true);
}

}  // namespace gameplay
