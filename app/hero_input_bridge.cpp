// SPDX-License-Identifier: MIT
#include "app/hero_input_bridge.h"

#include "gameplay/level_flow/level_manager.h"
#include "platform/character/character_motor.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"

namespace app {

// Polls the input actions each frame and passes them to the current hero: direction and jump to
// the motor, the hand action to pullBox. If the input, the level or an enabled motor is lacking,
// it returns early and pullBox keeps its last value.
void HeroInputBridge::onUpdate(float) {
    auto* in = engine().service<engine::Input>();
    gameplay::LevelManager* lm = gameplay::LevelManager::Live();
    engine::CharacterMotor* motor = lm ? lm->myCharacter.get() : nullptr;
    if (!in || !motor || !motor->enabled()) return;
    // Left and right held together cancel out: 1 - 1 = 0.
    const float x = (in->action(engine::Action::Right) ? 1.0f : 0.0f) - (in->action(engine::Action::Left) ? 1.0f : 0.0f);
    motor->setMovementInput(glm::vec2(x, 0.0f));
    if (in->actionPressed(engine::Action::Jump)) motor->jump();
    if (in->actionReleased(engine::Action::Jump)) motor->stopJump();
    lm->pullBox = in->action(engine::Action::Hand);
}

}  // namespace app
