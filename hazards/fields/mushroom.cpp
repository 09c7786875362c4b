// SPDX-License-Identifier: MIT
#include "hazards/fields/mushroom.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tween_manager.h"
#include "gameplay/layers/layers.h"
#include "hazards/fields/field_models.h"

namespace hazards {

// Stands a mushroom on the bottom edge of its map rectangle and throws whatever body touches it.
// Solid contacts and trigger overlaps both end in bounce(), which pushes the body, caps its
// vertical speed, remembers it in otherRig and squashes the cap.
void Mushroom::onCreate() {
    // Copied once: changing directionX or directionY later does not alter the push.
    direction = {directionX, directionY, 0.0f};
    const glm::vec2 size = mapSize({1.6f, 1.2f});
    const float bottom = -size.y * 0.5f;
    object().setLayer(gameplay::Layers::Ground);
    buildModel("Cap", FieldModels::mushroom(size.x)).transform().setLocalPosition({0, bottom, 0});
    auto& box = object().addComponent<engine::BoxCollider>(glm::vec3(size.x * 0.9f, 0.8f, 1.0f));
    box.setCenter({0, bottom + 0.4f, 0});
}

void Mushroom::onCollisionEnter(const engine::Collision& c) {
    if (c.collider) bounce(c.collider->attachedRigidBody());
}

void Mushroom::onTriggerEnter(engine::Collider& other) {
    bounce(other.attachedRigidBody());
}

void Mushroom::bounce(engine::RigidBody* body) {
    if (!body) return;
    body->addForce(body->velocity() + direction, engine::ForceMode::Force);
    glm::vec3 v = body->velocity();
    // With force 20, a fall at -35 becomes -20. std::clamp needs force not to be negative, which
    // the map field's range of 0 to 100 respects.
    v.y = std::clamp(v.y, -force, force);
    body->setVelocity(v);
    otherRig = body;
    if (engine::Object* m = model())
        if (auto* tweens = engine::TweenManager::current()) {
            // A second bounce within 0.35 s would otherwise leave two scale tweens pulling on the
            // same cap.
            tweens->killAll(*m);
            m->transform().setLocalScale({1.15f, 0.8f, 1.15f});
            tweens->scale(*m, glm::vec3(1.0f), 0.35f).ease(engine::Ease::OutElastic);
        }
}

}  // namespace hazards
