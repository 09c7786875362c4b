// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

#include "engine/core/weak_ref.h"
#include "toolkit/singletons/singleton_component.h"

namespace gameplay {

/// The level camera rig: follows its target from distanceToTarget back along its own viewing
/// direction (its -z axis, where cameras look), smoothed. With no target (the hero died) it holds still. The
/// camera itself is a child of the rig, so that shakes add to the follow.
class SimpleCameraController : public toolkit::SingletonComponent<SimpleCameraController> {
  public:
    static constexpr const char* kTypeName = "SimpleCameraController";

    engine::WeakRef<engine::Object> target;
    float smoothTime = 0.1f;

    float distanceToTarget() const { return distance_; }
    /// Never below 0.
    void setDistanceToTarget(float d) { distance_ = d < 0.0f ? 0.0f : d; }
    /// The point the rig heads for now (its target's position minus forward × distance).
    glm::vec3 goal() const;
    /// Jumps to the goal at once, as a film cut: a hero who comes back far from where the camera
    /// looked (a revive) is framed from his first frame instead of being chased into view.
    void cut();

    void onStart() override;
    void onLateUpdate(float dt) override;

  private:
    float distance_ = 10.0f;
    glm::vec3 velocity_{0.0f};
};

}  // namespace gameplay
