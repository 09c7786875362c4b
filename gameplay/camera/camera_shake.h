// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

#include "engine/core/routine.h"
#include "toolkit/singletons/singleton_component.h"

namespace gameplay {

/// Shakes the camera inside the rig for impacts: random offsets around its rest position that
/// fade out over the shake's length.
class CameraShake : public toolkit::SingletonComponent<CameraShake> {
  public:
    static constexpr const char* kTypeName = "CameraShake";
    /// With reduced shaking asked for, shakes are this much shorter and weaker.
    static constexpr float kReducedDuration = 0.5f, kReducedAmount = 0.3f;

    float shakeDuration = 0.0f;
    float shakeDurationInitial = 0.0f;
    float shakeAmount = 0.0f;
    glm::vec3 originalPos{0.0f};

    void onCreate() override;
    /// Shakes for `dur` seconds starting at strength `am` (world units). A running shake is
    /// stopped first and the camera put back, so shakes never stack their offsets.
    void Shakedown(float dur, float am);

  private:
    engine::Routine shake();
    engine::RoutineId currentShake_ = 0;
};

}  // namespace gameplay
