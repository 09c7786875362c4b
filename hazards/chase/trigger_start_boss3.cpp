// SPDX-License-Identifier: MIT
#include "hazards/chase/trigger_start_boss3.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/layers/layers.h"
#include "gameplay/level/map_shape.h"
#include "hazards/chase/fire_boss3_move.h"

namespace hazards {

// Holds the fire wall back until the hero walks out of the zone. Creation builds the trigger box
// from the map rectangle, 4 × 4 without one, and the exit callback calls Go on the linked wall.
void TriggerStartBoss3::onCreate() {
    glm::vec2 size{4.0f, 4.0f};
    if (auto* shape = object().getComponent<gameplay::MapShape>(); shape && shape->size.x > 0.0f)
        size = shape->size;
    object().setLayer(gameplay::Layers::IgnoreRaycast);
    object().addComponent<engine::BoxCollider>(glm::vec3(size, 1.0f)).setTrigger(true);
    // The link must be set before creation to pass this check, which only logs; the exit looks the
    // wall up again and does nothing if it is gone.
    if (!fireBoss3Move.get() || !fireBoss3Move->getComponent<FireBoss3Move>())
        engine::Log::warning("TriggerStartBoss3 \"" + object().name() + "\": no FireBoss3Move to let go");
}

void TriggerStartBoss3::onTriggerExit(engine::Collider& other) {
    if (!other.object().compareTag("Player")) return;
    if (engine::Object* o = fireBoss3Move.get())
        if (auto* fire = o->getComponent<FireBoss3Move>()) fire->Go();
}

}  // namespace hazards
