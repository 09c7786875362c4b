// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/component.h"

namespace app {

/// Temporary: steers the level's current hero from the engine's input actions (keyboard,
/// gamepad, runner keys) through LevelManager.myCharacter, and holds LevelManager.pullBox while
/// the hand action is down. Stands in until the level's on-screen controls exist; remove it
/// (and its line in level_scene.cpp) then.
class HeroInputBridge : public engine::Component {
public:
    void onUpdate(float dt) override;
};

}  // namespace app
