// SPDX-License-Identifier: MIT
#include "hazards/plates/pressure_plate.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/models/model_parts.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tween_manager.h"
#include "hazards/plates/plate_models.h"

namespace hazards {

namespace {

// Counts the solid bodies inside a trigger zone and tells the derived plate about each change
// through Push. Enter and exit use the same presses test, so a collider ignored on the way in is
// not subtracted on the way out. The count changes before Push runs, because the derived plates
// read it there.
bool presses(const engine::Collider& c) {
    return !c.isTrigger() && c.attachedRigidBody() != nullptr;
}

}  // namespace

void PressurePlate::onCreate() {
    const glm::vec2 size = mapSize({1.2f, 0.6f});
    const float bottom = -size.y * 0.5f;
    buildModel("Frame", PlateModels::frame(size.x)).transform().setLocalPosition({0, bottom, 0});
    engine::Object& holder = object().scene().createObject("Plate", model());
    // The holder carries the offset to the rectangle's bottom, so the button's raised position is
    // simply local y 0, as moveButton expects.
    holder.transform().setLocalPosition({0, bottom, 0});
    engine::Object& b =
        engine::ModelParts::part(object().scene(), holder, "button", {0, 0, 0}, PlateModels::button(size.x),
                                 engine::ModelParts::character());
    button = &b;
    // The zone starts just over the plate's surface, clear of the ground it lies on.
    auto& zone = object().addComponent<engine::BoxCollider>(glm::vec3(size.x, size.y - 0.1f, 1.0f));
    zone.setTrigger(true);
    // For a height of 0.6 the zone is 0.5 high and spans -0.2 to 0.3, leaving 0.1 free above the
    // bottom at -0.3.
    zone.setCenter({0, 0.05f, 0});
}

void PressurePlate::onTriggerEnter(engine::Collider& other) {
    if (!presses(other)) return;
    ++valueTrigger;
    Push();
}

void PressurePlate::onTriggerExit(engine::Collider& other) {
    if (!presses(other)) return;
    --valueTrigger;
    Push();
}

void PressurePlate::moveButton(bool pressed, std::function<void()> then) {
    engine::Object* b = button.get();
    auto* tweens = engine::TweenManager::current();
    // Without a button or a tween manager nothing moves and `then` is not run.
    if (!b || !tweens) return;
    auto t = tweens->moveAxis(*b, engine::AxisY, pressed ? kPressedY : 0.0f, kPressTime, engine::Space::Local)
                 .ease(engine::Ease::Linear);
    if (then) t.onComplete(std::move(then));
}

}  // namespace hazards
