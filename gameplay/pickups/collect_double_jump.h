// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace gameplay {

class TriggerStory;

/// The double-jump pickup, the end of the double-jump cut-scene: the scene switches it on, and
/// each time it comes on the hero gets his second jump for good (the saved flag), the story gives
/// control back, the tutorial shows, and half a second later the controls come back with the
/// jump button pulsing.
class CollectDoubleJump : public engine::Component {
  public:
    static constexpr double kCanvasAfter = 0.5;  ///< s

    engine::WeakRef<engine::Object> tutorial;  ///< shown at pickup
    engine::WeakRef<engine::Object> story;     ///< the story zone's object (its TriggerStory)
    engine::WeakRef<engine::Object> canvas;    ///< the controls' canvas, found when not set

    /// Builds the orb.
    void onCreate() override;
    void onEnable() override;
    /// Shows `canvas` and makes the jump button pulse.
    void ShowCanvash();
};

}  // namespace gameplay
