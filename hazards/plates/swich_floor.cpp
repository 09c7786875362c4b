// SPDX-License-Identifier: MIT
#include "hazards/plates/swich_floor.h"

#include "engine/core/object.h"
#include "engine/tween/tween_manager.h"

namespace hazards {

// Slides a floor by tween whenever the plate's count changes: towards the point while the count is
// positive, otherwise back to the position stored on start.
void SwichFloor::onStart() {
    if (engine::Object* t = target.get()) startTransformTarget = t->transform().position();
}

void SwichFloor::moveFloor(const glm::vec3& to) {
    engine::Object* floor = target.get();
    auto* tweens = engine::TweenManager::current();
    if (!floor || !tweens) return;
    // Ends the move still under way, which would otherwise pull the floor towards the other end at
    // the same time.
    tweens->killAll(*floor);
    tweens->move(*floor, to, kMoveTime).ease(engine::Ease::Linear);
}

void SwichFloor::Push() {
    if (valueTrigger <= 0) {
        moveButton(false);
        moveFloor(startTransformTarget);
        return;
    }
    playSound("buttonDoor");
    moveButton(true);
    if (engine::Object* p = point.get()) moveFloor(p->transform().position());
}

}  // namespace hazards
