// SPDX-License-Identifier: MIT
#pragma once

#include "enemies/base/enemy_base.h"

namespace enemies {

/// A static strip of spikes as wide as its map rectangle: it hurts the hero by `dame` hearts
/// through his contact check, and takes no bullets.
class SpikeDame : public EnemyBase {
  public:
    static constexpr float kDefaultWidth = 1.0f;
    static constexpr float kDefaultHeight = 0.5f;
    static constexpr float kMaxHeight = 1.0f;

    SpikeDame() { shootable = false; }

    /// Builds the spikes and their solid collider from the map rectangle (tag "Enemies").
    void onCreate() override;
    /// Replaces the base set-up: nothing to take.
    void onStart() override {}
};

}  // namespace enemies
