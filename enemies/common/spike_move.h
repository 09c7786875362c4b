// SPDX-License-Identifier: MIT
#pragma once

#include "enemies/base/enemy_base.h"

namespace enemies {

/// A spiked block sliding to `point` and back forever, hurting the hero by `dame` hearts on
/// contact; it takes no bullets.
class SpikeMove : public EnemyBase {
  public:
    static constexpr float kDefaultSize = 0.9f;

    engine::WeakRef<engine::Object> point;  ///< the far end of the slide
    float timeMove = 2.0f;                  ///< seconds per leg

    SpikeMove() { shootable = false; }

    /// Builds the block, its kinematic body and solid collider (tag "Enemies").
    void onCreate() override;
    /// Replaces the base set-up: starts the endless slide.
    void onStart() override;
};

}  // namespace enemies
