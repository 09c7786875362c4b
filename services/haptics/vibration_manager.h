// SPDX-License-Identifier: MIT
#pragma once

#include "adapters/haptics/haptics.h"
#include "toolkit/singletons/singleton_component.h"
#include "toolkit/ui_anim/selection_haptics.h"

namespace services {

/// Turns the game's requests for a short haptic into calls of the device's haptics, only while
/// the player's vibration switch (the progress record's Vibrate flag) is on. The switch is read
/// at every request, so a change in the settings counts from the next one.
class VibrationManager : public toolkit::SingletonComponent<VibrationManager>,
                         public toolkit::SelectionHaptics {
  public:
    static constexpr const char* kTypeName = "VibrationManager";

    void onCreate() override;
    void onDestroy() override;

    void VibrateSelection() override { Vibrate(adapters::HapticKind::Selection); }
    void VibrateSuccess() { Vibrate(adapters::HapticKind::Success); }
    void VibrateWarning() { Vibrate(adapters::HapticKind::Warning); }
    void VibrateFailure() { Vibrate(adapters::HapticKind::Failure); }
    void VibrateLight() { Vibrate(adapters::HapticKind::LightImpact); }
    void VibrateMedium() { Vibrate(adapters::HapticKind::MediumImpact); }
    void VibrateHeaving() { Vibrate(adapters::HapticKind::HeavyImpact); }
    void VibrateRigid() { Vibrate(adapters::HapticKind::RigidImpact); }
    void VibrateSoft() { Vibrate(adapters::HapticKind::SoftImpact); }

    /// One haptic of the kind when the switch is on; nothing when it is off, when there is no
    /// haptics service or when its device has no haptics.
    void Vibrate(adapters::HapticKind type);
};

}  // namespace services
