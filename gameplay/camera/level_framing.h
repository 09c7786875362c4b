// SPDX-License-Identifier: MIT
#pragma once

namespace gameplay {

/// How a level's camera frames the hero. The HUD's strip covers the top kHudBand of the screen,
/// so the camera aims well above his feet: bees, the dummy and ledges up to kReachAbove over him
/// show below the strip, and a pit of two tiles still shows under him. The on-screen buttons
/// take the bottom kButtonBand of the screen at both sides, about as deep as his feet; the camera
/// leads him by kLookAhead in the way he faces (CameraLead), so that spikes and pits kSeeAhead
/// ahead of him show between the buttons, not under them. Camera zones and the map check judge
/// what is in view with the same numbers.
struct LevelFraming {
    static constexpr float kDistance = 13.5f;       ///< units from the aim point, along the view
    static constexpr float kPitchDegrees = -8.0f;   ///< looking slightly down
    static constexpr float kFieldOfView = 40.0f;    ///< vertical, degrees
    static constexpr float kAimAbove = 2.4f;        ///< the aim point over the hero's feet, units
    static constexpr float kAspect = 16.0f / 9.0f;  ///< the narrowest screen the levels are laid out for
    static constexpr float kHudBand = 0.14f;        ///< the top of the screen the HUD covers, of its height
    static constexpr float kReachAbove = 5.5f;      ///< how high over his feet the action must show
    static constexpr float kButtonBand =
        0.245f;                                ///< the bottom of the screen the buttons cover, of its height
    static constexpr float kLookAhead = 3.0f;  ///< the aim point ahead of him, units
    static constexpr float kSeeAhead = 6.0f;  ///< how far ahead of him hazards must show clear of the buttons
};

}  // namespace gameplay
