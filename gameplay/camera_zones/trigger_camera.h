// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"
#include "toolkit/events/event_listener.h"

namespace gameplay {

class SimpleCameraController;

/// A camera zone: while the hero is inside, the camera rig takes the zone's target, distance and
/// smoothing (each only when set: a target, a value above 0). Leaving restores the target and
/// distance at once and the smoothing once the camera is back at the saved distance; a revive
/// restores a zone that is framing. The distance and smoothing from before the first entry are
/// kept for the zone's lifetime; the target is saved at every entry, so nested zones unwind.
class TriggerCamera : public engine::Component {
public:
    static constexpr float kBackTolerance = 0.005f;  ///< units from the saved distance to give the smoothing back

    engine::WeakRef<SimpleCameraController> simpleCameraController;  ///< the scene's rig when not set
    float distanceToTarget = 0.0f;  ///< inside the zone; 0 or less keeps the rig's
    float smoodTime = 0.0f;         ///< inside the zone; 0 or less keeps the rig's
    engine::WeakRef<engine::Object> target;  ///< inside the zone; none keeps the rig's
    float distanceSmoodTime = 0.0f;  ///< not used
    float distanceCam = 0.0f;        ///< the rig's distance saved on the first entry
    float smoodCam = 0.0f;           ///< the rig's smoothing saved on the first entry
    engine::WeakRef<engine::Object> targetCam;  ///< the rig's target saved on each entry
    bool isExit = false;             ///< left; the smoothing is still to be restored
    bool isTrigger = false;          ///< the zone's framing is in force

    /// Gives the rig its saved smoothing back at once.
    void SetSmoodCam();

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onLateUpdate(float dt) override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    SimpleCameraController* rig();
    void restore();
    void OnRevivel(engine::Component* sender, const toolkit::EventParam& param);
    int inside_ = 0;  ///< hero colliders inside: a hero with several enters once
};

}  // namespace gameplay
