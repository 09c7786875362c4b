// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/component.h"
#include "gameplay/camera/level_framing.h"

namespace gameplay {

/// The point the level camera aims at, on a child of the hero: `above` over his feet and
/// LevelFraming::kLookAhead ahead of him in the direction he faces, so that what he runs towards
/// shows clear of the on-screen buttons. When he turns, the lead swings across at kSwingSpeed
/// instead of cutting, so the view pans.
class CameraLead : public engine::Component {
  public:
    static constexpr float kSwingSpeed = 10.0f;  ///< units/s the lead moves when he turns

    float above = LevelFraming::kAimAbove;  ///< units over his feet

    /// The lead now, units along x (positive: ahead to the right).
    float lead() const { return lead_; }

    /// Takes the lead of the way he faces at once, for a camera cut (a start, a revive).
    void snap();
    /// Starts with the lead of the way he faces.
    void onStart() override;
    /// Follows his feet (moved by the physics step before this) and the way he faces.
    void onUpdate(float dt) override;

  private:
    float wanted() const;
    void place();
    float lead_ = 0.0f;
};

}  // namespace gameplay
