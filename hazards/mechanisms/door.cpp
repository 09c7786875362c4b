// SPDX-License-Identifier: MIT
#include "hazards/mechanisms/door.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "gameplay/level/map_shape.h"
#include "gameplay/level_flow/level_manager.h"
#include "hazards/mechanisms/door_model.h"

namespace hazards {

// Sets up the level's exit and reports the win when the hero enters it. The arch and its trigger
// share one floor height, so the zone fills the visible opening; without a map shape the floor is
// the object's own height.
void Door::onCreate() {
    float floor = 0.0f;
    if (auto* shape = object().getComponent<gameplay::MapShape>()) floor = -shape->size.y * 0.5f;
    engine::Object& model = DoorModel::build(object().scene(), object());
    model.transform().setLocalPosition({0.0f, floor, 0.0f});
    auto& zone = object().addComponent<engine::BoxCollider>(
        glm::vec3(DoorModel::kOpeningWidth, DoorModel::kOpeningHeight, 1.0f));
    zone.setTrigger(true);
    zone.setCenter({0.0f, floor + DoorModel::kOpeningHeight * 0.5f, 0.0f});
}

void Door::onTriggerEnter(engine::Collider& other) {
    if (isWin || !other.object().compareTag("Player")) return;
    // Set before Win() so that a second entry, even one during that call, stops at the test above.
    isWin = true;
    if (auto* level = gameplay::LevelManager::Instance()) level->Win();
}

}  // namespace hazards
