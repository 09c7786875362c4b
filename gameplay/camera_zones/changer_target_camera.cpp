// SPDX-License-Identifier: MIT
#include "gameplay/camera_zones/changer_target_camera.h"

#include "engine/character/character_motor.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "gameplay/level_flow/level_manager.h"
#include "gameplay/player/player.h"

namespace gameplay {

// Shifts the hero's camera point by the map's offset while he is inside a trigger, and puts it
// back when he leaves. Entry finds the hero through the level manager, or else from the collider's
// parents, then saves the point and its local position for the exit to restore. A shared count of
// the hero's colliders makes only the first entry and the last exit act.
void ChangerTargetCamera::onTriggerEnter(engine::Collider& other) {
    if (!other.object().compareTag("Player")) return;
    if (inside_++ > 0) return;
    Player* hero = nullptr;
    if (LevelManager* lm = engine().findFirst<LevelManager>()) {
        if (!lm->playerScrip)
            if (engine::CharacterMotor* m = lm->myCharacter.get())
                lm->playerScrip = m->object().getComponent<Player>();
        hero = lm->playerScrip.get();
    }
    if (!hero) hero = other.object().getComponentInParent<Player>();
    engine::Object* point = hero ? hero->targetCamera.get() : nullptr;
    if (!point) return;
    point_ = point;
    distanceTarget = {distanceTargetX, distanceTargetY, 0.0f};
    currenTarget = point->transform().localPosition();
    point->transform().setLocalPosition(currenTarget + distanceTarget);
}

void ChangerTargetCamera::onTriggerExit(engine::Collider& other) {
    if (!other.object().compareTag("Player")) return;
    // With two colliders the count runs 1, 2, 1, 0, so only the second exit restores. An exit with
    // the count at 0 is ignored.
    if (inside_ == 0 || --inside_ > 0) return;
    if (engine::Object* point = point_.get()) point->transform().setLocalPosition(currenTarget);
    point_.reset();
}

}  // namespace gameplay
