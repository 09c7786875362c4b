// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace engine {
class Object;
}

namespace app {

/// The Sandbox's camera: keeps the hero framed from the side with a little look-ahead and
/// smoothing (the levels use the game's own camera rig).
class SandboxCamera : public engine::Component {
  public:
    engine::WeakRef<engine::Object> target;
    glm::vec3 offset{0.0f, 1.5f, 9.5f};
    float pitch = -5.0f;  ///< degrees, looking slightly down
    float smoothTime = 0.3f;

    void onStart() override;
    void onLateUpdate(float dt) override;

  private:
    glm::vec3 focus_{0.0f};
};

}  // namespace app
