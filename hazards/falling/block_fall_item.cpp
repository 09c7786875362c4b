// SPDX-License-Identifier: MIT
#include "hazards/falling/block_fall_item.h"

#include "engine/core/object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "gameplay/layers/layers.h"
#include "gameplay/player/player.h"
#include "hazards/falling/falling_models.h"

namespace hazards {

// Builds a solid, kinematic block that moves only when a TriggerFall tweens it, and kills a hero
// caught beneath it while isDame is set. The dust is made here, on creation, so that the
// TriggerFall can pick it up in its onStart.
void BlockFallItem::onCreate() {
    const glm::vec2 size = mapSize({2.0f, 1.5f});
    object().setLayer(gameplay::Layers::Ground);
    engine::RigidBody::Settings s;
    s.kinematic = true;
    s.useGravity = false;
    object().addComponent<engine::RigidBody>(s);
    object().addComponent<engine::BoxCollider>(glm::vec3(size, 1.0f));
    buildModel("Block", FallingModels::crusher(size));
    dust = &addDust({0.0f, -size.y * 0.5f, 0.0f}, size.x, {0.75f, 0.66f, 0.55f, 1.0f});
}

void BlockFallItem::WindUp(float seconds) {
    windUp(seconds, 0.14f);
}

void BlockFallItem::onCollisionEnter(const engine::Collision& c) {
    if (!isDame || !c.object || !c.object->compareTag("Player")) return;
    auto* hero = c.object->getComponentInParent<gameplay::Player>();
    if (!hero) return;
    // With the centre at y = 5, a hero at 4.5 or lower is hit; one beside or on top is higher and
    // is spared.
    if (hero->transform().position().y <= transform().position().y - kUnder) hero->Death(3);
}

}  // namespace hazards
