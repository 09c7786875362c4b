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
/// handButton (the runner presses them by name). While they are up the arrows steer the hero,
/// not the UI's focus (see ControlKeys).
engine::Object& buildControls(engine::Scene& scene);

}  // namespace gameplay
