// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace gameplay {

/// A target shifter: while the hero is inside, his camera target point is moved by an offset
/// (look further ahead, higher); leaving puts it back.
class ChangerTargetCamera : public engine::Component {
  public:
    float distanceTargetX = 0.0f;    ///< the offset along x, units (the map's field)
    float distanceTargetY = 0.0f;    ///< the offset along y, units
    glm::vec3 distanceTarget{0.0f};  ///< the offset added to the point (from the two fields, at entry)
    glm::vec3 currenTarget{0.0f};    ///< the point's local position saved on entry

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

  private:
    engine::WeakRef<engine::Object> point_;  ///< the hero's point moved on entry
    int inside_ = 0;
};

}  // namespace gameplay
