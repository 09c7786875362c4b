// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

#include "engine/core/weak_ref.h"
#include "hazards/plates/pressure_plate.h"

namespace hazards {

/// A pressure plate that slides a floor to `point` while pressed and back to where it started
/// when released, over 1 s each way, from wherever the last move left it.
class SwichFloor : public PressurePlate {
  public:
    static constexpr float kMoveTime = 1.0f;  ///< s of the floor's move

    engine::WeakRef<engine::Object> target;  ///< the floor it moves
    engine::WeakRef<engine::Object> point;   ///< where the floor goes while pressed
    glm::vec3 startTransformTarget{0.0f};    ///< the floor's world position, captured on the first frame

    void onStart() override;
    void Push() override;

  private:
    void moveFloor(const glm::vec3& to);
};

}  // namespace hazards
