// SPDX-License-Identifier: MIT
#include "hazards/movers/scripted_platform.h"

#include "engine/character/moving_platform.h"
#include "engine/core/object.h"
#include "engine/physics/box_collider.h"
#include "gameplay/layers/layers.h"
#include "hazards/movers/mover_models.h"

namespace hazards {

// Sets up a solid platform on creation and leaves all motion to the engine's MovingPlatform, which
// is handed both end positions and the leg time.
void ScriptedPlatform::onCreate() {
    const glm::vec2 size = mapSize({2.0f, 0.4f});
    object().setLayer(gameplay::Layers::Ground);
    const glm::vec3 here = transform().position();
    // A missing point falls back to the platform's own place, so with only point2 set it runs
    // between there and point2.
    const glm::vec3 a = point1 ? point1->transform().position() : here;
    const glm::vec3 b = point2 ? point2->transform().position() : here;
    object().addComponent<engine::MovingPlatform>(a, b, moveTime);
    object().addComponent<engine::BoxCollider>(glm::vec3(size, 1.0f));
    buildModel("Platform", MoverModels::platform(size, true));
}

}  // namespace hazards
