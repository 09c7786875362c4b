// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/component.h"

namespace hazards {

/// Shakes its object (a piece's model, never its collider) around its rest place for a while,
/// harder towards the end: the wind-up that warns of a strike. A fixed zig-zag rather than
/// random offsets, so that replays and screenshots repeat.
class WindUpShake : public engine::Component {
  public:
    /// Shakes by up to `amount` units for `seconds`; a new start replaces a running one.
    void start(float seconds, float amount);
    bool shaking() const { return left_ > 0.0f; }

    void onUpdate(float dt) override;

  private:
    float left_ = 0.0f;
    float length_ = 0.0f;
    float amount_ = 0.0f;
    float t_ = 0.0f;
};

}  // namespace hazards
