// SPDX-License-Identifier: MIT
#include "hazards/plates/swich_falling.h"

#include "engine/core/object.h"
#include "engine/physics/rigid_body.h"
#include "hazards/falling/falling_item.h"

namespace hazards {

void SwichFalling::onStart() {
    engine::Object* o = target.get();
    if (!o) return;
    rig = o->getComponent<engine::RigidBody>();
    if (engine::RigidBody* body = rig.get()) {
        body->setKinematic(true);
        body->setUseGravity(false);
    }
    // A loose floor held by a plate falls by the plate only, not when it is touched.
    if (auto* floor = o->getComponent<FallingItem>()) floor->setEnabled(false);
}

void SwichFalling::Push() {
    if (valueTrigger <= 0) {
        moveButton(false);
        return;
    }
    playSound("buttonDoor");
    moveButton(true, [this] {
        if (!isPush) StartFalling();
    });
}

void SwichFalling::StartFalling() {
    isPush = true;
    if (engine::RigidBody* body = rig.get()) {
        body->setKinematic(false);
        body->setUseGravity(true);
        body->wakeUp();
    }
}

}  // namespace hazards
