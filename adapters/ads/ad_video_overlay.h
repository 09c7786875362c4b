// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace engine {
class Object;
class Scene;
class Text;
}  // namespace engine

namespace adapters {

/// The full-screen rewarded-video player: a looping animation of a bouncing spirit over a
/// gradient, a countdown and a close button (`adCloseButton`). It draws over every other canvas
/// and takes every pointer. The network drives it with setProgress; it keeps no clock of its own,
/// so it plays on while the game's time is stopped.
class AdVideoOverlay : public engine::Component {
  public:
    static constexpr int kSortOrder = 30000;
    static constexpr const char* kObjectName = "AdVideoOverlay";
    static constexpr const char* kCloseButtonName = "adCloseButton";
    static constexpr const char* kCountdownName = "adCountdown";

    /// Builds the overlay tree as a root of `scene`; `onClose` runs when the close button is clicked.
    static AdVideoOverlay& build(engine::Scene& scene, std::function<void()> onClose);

    /// Poses the animation at `elapsed` seconds of a video of `total` seconds.
    void setProgress(double elapsed, double total);
    /// The countdown's text now ("15", "14" … whole seconds left, rounded up).
    const std::string& countdownText() const;

  private:
    engine::WeakRef<engine::Object> spirit_, glow_, shadow_, eyes_;
    engine::WeakRef<engine::Text> countdown_;
};

}  // namespace adapters
