// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace engine {
class Image;
class Object;
class Scene;
}  // namespace engine

namespace enemies {

/// The boss's screen bar under the HUD's strip: a heart, its name and a long bar whose fill
/// (`bossHeartBar`) shows the hearts left; a pale trail (`bossHeartBarLag`) follows the fill down
/// so that each hit shows as a visible drop, and the bar flashes. It also gives the boss warning:
/// PlayAudio plays "alarm" and blinks the warning sign beside the bar.
class BossUI : public engine::Component {
  public:
    engine::WeakRef<engine::Image> bossHeartBar;
    engine::WeakRef<engine::Image> bossHeartBarLag;
    engine::WeakRef<engine::Image> bossWarning;
    engine::WeakRef<engine::Image> frame;

    static constexpr float kLagSpeed = 0.35f;  ///< of the bar per second the trail falls
    static constexpr float kFlashSeconds = 0.15f;
    static constexpr float kWarningSeconds = 1.0f;

    /// Builds the canvas "BossCanvas" with the bar, named after the boss.
    static BossUI& Build(engine::Scene& scene, const std::string& name);

    /// The boss warning: the alarm sound and the blinking sign.
    void PlayAudio();
    /// A hit: the bar flashes (its fill is set by the boss).
    void Hit();
    void onUpdate(float dt) override;

  private:
    float flash_ = 0.0f;
    float warning_ = 0.0f;
};

}  // namespace enemies
