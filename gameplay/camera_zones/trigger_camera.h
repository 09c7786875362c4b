// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"
#include "toolkit/events/event_listener.h"

namespace gameplay {

class SimpleCameraController;

/// A camera zone: while the hero is inside, the camera rig takes the zone's target, distance and
/// smoothing (each only when set: a target, a value above 0). Leaving restores the target and
/// distance at once and eases the smoothing back to the saved one over kSmoothBackSeconds, so the
/// camera glides back to the hero and then follows him as closely as before the zone; a revive
/// restores a zone that is framing, smoothing included, at once. The distance and smoothing from
/// before the first entry are kept for the zone's lifetime; the target is saved at every entry,
/// so nested zones unwind.
class TriggerCamera : public engine::Component {
  public:
    static constexpr float kSmoothBackSeconds = 0.5f;

    engine::WeakRef<SimpleCameraController> simpleCameraController;  ///< the scene's rig when not set
    float distanceToTarget = 0.0f;              ///< inside the zone; 0 or less keeps the rig's
    float smoodTime = 0.0f;                     ///< inside the zone; 0 or less keeps the rig's
    engine::WeakRef<engine::Object> target;     ///< inside the zone; none keeps the rig's
    float distanceSmoodTime = 0.0f;             ///< not used
    float distanceCam = 0.0f;                   ///< the rig's distance saved on the first entry
    float smoodCam = 0.0f;                      ///< the rig's smoothing saved on the first entry
    engine::WeakRef<engine::Object> targetCam;  ///< the rig's target saved on each entry
    bool isExit = false;                        ///< left; the smoothing is still coming back
    bool isTrigger = false;                     ///< the zone's framing is in force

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
    int inside_ = 0;           ///< hero colliders inside: a hero with several enters once
    float exitSmooth_ = 0.0f;  ///< the rig's smoothing when the hero left
    float sinceExit_ = 0.0f;   ///< seconds since he left
};

}  // namespace gameplay
