// SPDX-License-Identifier: MIT
#include "hazards/plates/push_box.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/layers/layers.h"
#include "hazards/plates/plate_models.h"

namespace hazards {

// Builds a square crate with a solid collider and a wider trigger on a child object, then brakes
// its sideways motion at each physics step. Both objects carry the tag Box.
void PushBox::onCreate() {
    const glm::vec2 area = mapSize({kDefaultSize, kDefaultSize});
    const float size = std::min(area.x, area.y);
    object().setTag("Box");
    object().setLayer(gameplay::Layers::Ground);
    engine::RigidBody::Settings s;
    s.mass = 2.0f;
    s.constraints = engine::FreezeRotation;
    object().addComponent<engine::RigidBody>(s);
    object().addComponent<engine::BoxCollider>(glm::vec3(size, size, 1.0f)).setFriction(0.6f);
    engine::Object& reach = object().scene().createObject("reach", &object());
    reach.setTag("Box");
    // A crate of size 1 gets a trigger 1.8 wide and 0.9 high, so it sticks out at the sides but
    // not above or below.
    reach.addComponent<engine::BoxCollider>(glm::vec3(size + 2.0f * kReach, size * 0.9f, 1.0f))
        .setTrigger(true);
    buildModel("Crate", PlateModels::crate(size));
}

void PushBox::onFixedUpdate(float) {
    auto* body = object().getComponent<engine::RigidBody>();
    if (!body || body->isKinematic()) return;
    glm::vec3 v = body->velocity();
    // A crate at rest is left alone, so that it sleeps.
    if (v.x == 0.0f) return;
    // A speed of 2 falls to 1.7, then 1.445; below 0.01 it snaps to zero, which lets the test
    // above leave the crate alone. Falling speed is untouched.
    v.x = std::fabs(v.x) < 0.01f ? 0.0f : v.x * kKeepSideways;
    body->setVelocity(v);
}

}  // namespace hazards
