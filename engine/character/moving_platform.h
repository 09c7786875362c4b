// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {

/// The kit's scripted moving platform: ping-pongs between two world positions with an
/// ease-in-out curve, one leg per move time, and carries what stands on it. It moves at the
/// physics steps (onFixedUpdate), so riders and platform never drift apart between frames, and
/// it adds a kinematic RigidBody to its object when there is none.
class MovingPlatform : public Component {
  public:
    static constexpr float kMinMoveTime = 0.0001f;

    MovingPlatform() = default;
    MovingPlatform(const glm::vec3& from, const glm::vec3& to, float moveTime);

    const glm::vec3& from() const { return from_; }
    const glm::vec3& to() const { return to_; }
    /// Sets both ends (world positions); the platform continues from where it is on its leg.
    void setPoints(const glm::vec3& from, const glm::vec3& to);
    float moveTime() const { return moveTime_; }
    /// Seconds per leg; values below kMinMoveTime are raised to it. The platform keeps its place
    /// on the current leg and goes on at the new pace.
    void setMoveTime(float seconds);
    /// 0 at the start of a leg, 1 at its end.
    float legProgress() const { return progress_; }
    bool goingBack() const { return back_; }

    void onCreate() override;
    void onFixedUpdate(float dt) override;

  private:
    void place();

    glm::vec3 from_{0.0f};
    glm::vec3 to_{0.0f};
    float moveTime_ = 2.0f;
    float progress_ = 0.0f;
    bool back_ = false;
    bool pointsSet_ = false;
};

}  // namespace engine
