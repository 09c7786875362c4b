// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace gameplay {

/// The level's on-screen controls, built in code: a canvas "ControlsCanvas" under the menus with
/// ButtonController, its keyboard and gamepad mapping and the gamepad auto-hide; left and right
/// at the bottom left, jump, shoot and hand at the bottom right, as big round translucent
/// buttons with icon glyphs. Buttons are named leftButton, rightButton, jumpButton, shootButton,
/// handButton (the runner presses them by name). Turns the UI's keyboard focus navigation off:
/// in a level the arrows steer the hero.
engine::Object& buildControls(engine::Scene& scene);

}  // namespace gameplay
