// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace gameplay {

/// Hides the on-screen buttons while a gamepad is the last device used and shows them again on
/// touch, mouse or keyboard. A button held by the pointer when they hide is released first, so
/// the hero does not keep running.
class ControlsAutoHide : public engine::Component {
  public:
    engine::WeakRef<engine::Object> panel;  ///< the object holding the buttons

    void onUpdate(float dt) override;
};

}  // namespace gameplay
