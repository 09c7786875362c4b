// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace engine {
class Object;
}

namespace effects {

/// Floats its object gently: a slow up-and-down bob around a home point that, when a target is
/// set, trails the target at an offset with smoothing (a wisp beside the hero, a coin's "+100").
class HoverFollow : public engine::Component {
  public:
    engine::WeakRef<engine::Object> target;
    glm::vec3 offset{0.0f};
    float smoothTime = 0.25f;  ///< seconds to close most of the gap to the target
    float bobHeight = 0.08f;   ///< metres
    float bobPeriod = 2.2f;    ///< seconds
    float riseSpeed = 0.0f;    ///< metres per second upwards (floating texts)

    void onStart() override;
    void onLateUpdate(float dt) override;

  private:
    glm::vec3 home_{0.0f};
    float phase_ = 0.0f;
};

}  // namespace effects
