// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/component.h"

namespace enemies {

/// An updraft as large as its map rectangle: the hero inside it is carried up at `lift` units
/// per second (he can still steer sideways), so that he rises to what he could not jump to.
/// It blows only while shown; a BrideWind shows it when it bursts.
class WindColumn : public engine::Component {
  public:
    float lift = 7.0f;  ///< units/s upwards

    /// Builds the zone and its streaming leaves.
    void onCreate() override;
    void onTriggerStay(engine::Collider& other) override;
};

}  // namespace enemies
