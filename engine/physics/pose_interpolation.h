// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "engine/core/engine_system.h"
#include "engine/core/weak_ref.h"

namespace engine {

class RigidBody;

/// Smooth motion: physics steps at 50 Hz and frames come at 60 Hz or more, so bodies drawn where
/// the last step left them would judder. While a frame is drawn, each body's object is shown at
/// the pose between its last two steps that the time since the last step calls for (one step
/// behind, never guessed ahead); the true pose is put back when the frame is drawn. The camera,
/// which follows in onLateUpdate, follows the drawn poses; game logic, replays and the runner's
/// prints, which run outside that window, see only the true ones.
///
/// A body is drawn as it is when something else moved its object after the last step (a tween,
/// code in onUpdate), when it jumped farther than kTeleport in one step, and before its second
/// step. Add it after the animation systems (its Animate step must run after theirs) and after
/// the renderer (its Render step puts the true poses back); runs without a renderer do not add it.
class PoseInterpolation : public EngineSystem {
  public:
    PoseInterpolation();
    void step(Phase phase, Engine& engine) override;

    static constexpr float kTeleport = 2.0f;  ///< metres in one step

  private:
    void record();
    void showDrawnPoses(double alpha);
    void restoreTruePoses();
    std::vector<WeakRef<RigidBody>> drawn_;
};

}  // namespace engine
