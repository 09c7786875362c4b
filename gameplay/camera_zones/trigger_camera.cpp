// SPDX-License-Identifier: MIT
#include "gameplay/camera_zones/trigger_camera.h"

#include <glm/glm.hpp>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "gameplay/camera/simple_camera_controller.h"
#include "gameplay/level_flow/level_manager.h"
#include "gameplay/player/player.h"
#include "toolkit/events/event_dispatcher.h"

namespace gameplay {

// Applies a zone's framing to the camera rig while the hero is inside and gives the saved framing
// back afterwards. Entry saves the rig's values and overrides those the zone sets; exit restores
// target and distance at once, then the late update eases the smoothing back. A revive event cuts
// this short. The isTrigger and isExit flags tell the steps apart, and the rig is looked up again
// whenever the reference is empty.
SimpleCameraController* TriggerCamera::rig() {
    if (!simpleCameraController) simpleCameraController = engine().findFirst<SimpleCameraController>();
    return simpleCameraController.get();
}

void TriggerCamera::onCreate() {
    rig();
}

void TriggerCamera::onEnable() {
    toolkit::EventDispatcher::RegisterListener(toolkit::EventID::Revivel,
                                               toolkit::bind(*this, &TriggerCamera::OnRevivel));
}

void TriggerCamera::onDisable() {
    toolkit::EventDispatcher::RemoveListener(toolkit::EventID::Revivel,
                                             toolkit::bind(*this, &TriggerCamera::OnRevivel));
}

void TriggerCamera::OnRevivel(engine::Component*, const toolkit::EventParam&) {
    // Read before restore(), which clears isTrigger. isExit also counts a zone already left whose
    // smoothing is still easing back.
    const bool framed = isTrigger || isExit;
    restore();
    // The revived hero is followed closely from his first frame.
    if (framed && smoodCam > 0.0f) SetSmoodCam();
}

void TriggerCamera::onTriggerEnter(engine::Collider& other) {
    if (!other.object().compareTag("Player")) return;
    if (inside_++ > 0) return;
    SimpleCameraController* r = rig();
    if (!r) return;
    // Coming back during the ease stops it, or the late update would overwrite the zone's
    // smoothing.
    isExit = false;
    isTrigger = true;
    // 0 means nothing saved yet. Saving only once keeps a re-entry in the middle of the ease from
    // taking a half-eased smoothing for the original.
    if (distanceCam == 0.0f) distanceCam = r->distanceToTarget();
    if (smoodCam == 0.0f) smoodCam = r->smoothTime;
    targetCam = r->target;
    if (target) r->target = target;
    if (distanceToTarget > 0.0f) r->setDistanceToTarget(distanceToTarget);
    if (smoodTime > 0.0f) r->smoothTime = smoodTime;
}

void TriggerCamera::onTriggerExit(engine::Collider& other) {
    if (!other.object().compareTag("Player")) return;
    if (inside_ == 0 || --inside_ > 0) return;
    const bool framed = isTrigger;
    restore();
    // False when a revive has already restored the framing, or when no rig was found on entry:
    // there is nothing to ease back.
    if (!framed) return;
    isExit = true;
    sinceExit_ = 0.0f;
    if (SimpleCameraController* r = rig()) exitSmooth_ = r->smoothTime;
}

void TriggerCamera::restore() {
    if (!isTrigger) return;
    isTrigger = false;
    SimpleCameraController* r = rig();
    if (!r) return;
    engine::Object* back = targetCam.get();
    if (!back) {
        // The saved target was the camera point of a hero who is gone: follow the current hero's.
        if (LevelManager* lm = engine().findFirst<LevelManager>())
            if (Player* p = lm->playerScrip.get()) back = p->targetCamera.get();
    }
    // With no hero to fall back on this is null, and the rig holds still.
    r->target = back;
    r->setDistanceToTarget(distanceCam);
}

void TriggerCamera::SetSmoodCam() {
    isExit = false;
    if (SimpleCameraController* r = rig()) r->smoothTime = smoodCam;
}

void TriggerCamera::onLateUpdate(float dt) {
    if (!isExit) return;
    SimpleCameraController* r = rig();
    if (!r) return;
    // Judged by time, not by how close the camera has come: behind a running hero the zone's
    // smoothing would keep it trailing for good.
    sinceExit_ += dt;
    if (sinceExit_ >= kSmoothBackSeconds) {
        SetSmoodCam();
        return;
    }
    // With an exit smoothing of 0.5 and a saved one of 0.1, 0.25 s after leaving gives 0.3.
    r->smoothTime = glm::mix(exitSmooth_, smoodCam, sinceExit_ / kSmoothBackSeconds);
}

}  // namespace gameplay
