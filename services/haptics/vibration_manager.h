// SPDX-License-Identifier: MIT
#pragma once

#include "platform/haptics/haptics.h"
#include "toolkit/singletons/singleton_component.h"

namespace services {

/// Turns the game's requests for a short haptic into calls of the device's haptics, only while
/// the player's vibration switch (the progress record's Vibrate flag) is on. The switch is read
/// at every request, so a change in the settings counts from the next one.
class VibrationManager : public toolkit::SingletonComponent<VibrationManager> {
  public:
    static constexpr const char* kTypeName = "VibrationManager";

    void VibrateSelection() { Vibrate(engine::HapticKind::Selection); }
    void VibrateSuccess() { Vibrate(engine::HapticKind::Success); }
    void VibrateWarning() { Vibrate(engine::HapticKind::Warning); }
    void VibrateFailure() { Vibrate(engine::HapticKind::Failure); }
    void VibrateLight() { Vibrate(engine::HapticKind::LightImpact); }
    void VibrateMedium() { Vibrate(engine::HapticKind::MediumImpact); }
    void VibrateHeaving() { Vibrate(engine::HapticKind::HeavyImpact); }
    void VibrateRigid() { Vibrate(engine::HapticKind::RigidImpact); }
    void VibrateSoft() { Vibrate(engine::HapticKind::SoftImpact); }

    /// One haptic of the kind when the switch is on; nothing when it is off, when there is no
    /// haptics service or when its device has no haptics.
    void Vibrate(engine::HapticKind type);
};

}  // namespace services
