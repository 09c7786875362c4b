// SPDX-License-Identifier: MIT
#pragma once

#include "hazards/common/piece.h"

namespace hazards {

/// A wooden crate the hero pushes, pulls and holds (tag "Box"): a dynamic body that does not
/// tumble, a solid collider, and a wider trigger "reach" around it by which the hero's box
/// handling notices it at hand. It presses plates and rides carriers like the hero.
class PushBox : public Piece {
  public:
    static constexpr float kDefaultSize = 1.0f;
    /// How far beyond its sides the hero's hand reaches it, units.
    static constexpr float kReach = 0.4f;

    /// The share of its sideways speed a crate keeps each physics step: pushed, it goes at the
    /// pusher's pace; let go, it stops within a hand's breadth instead of sliding on.
    static constexpr float kKeepSideways = 0.85f;

    /// Builds the crate at the map rectangle's size (its smaller side).
    void onCreate() override;
    void onFixedUpdate(float dt) override;
};

}  // namespace hazards
