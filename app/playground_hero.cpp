// SPDX-License-Identifier: MIT
#include "app/playground_hero.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/character/character_motor.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "gameplay/hero_anim/hero_animator.h"
#include "gameplay/layers/layers.h"
#include "gameplay/player/skin_model.h"
#include "gameplay/player/skin_player.h"
#include "toolkit/audio/audio_manager.h"

namespace app {

// The motor must already be on the object, which is why buildPlaygroundHero adds it before this
// component.
void PlaygroundHeroInput::onCreate() {
    motor_ = object().getComponent<engine::CharacterMotor>();
}

void PlaygroundHeroInput::onUpdate(float) {
    auto* in = engine().system<engine::Input>();
    engine::CharacterMotor* motor = motor_.get();
    if (!in || !motor) return;
    // Left and right held together cancel out: 1 - 1 = 0. The value is written on each update, so
    // letting go sends a zero and ends the movement.
    float x =
        (in->action(engine::Action::Right) ? 1.0f : 0.0f) - (in->action(engine::Action::Left) ? 1.0f : 0.0f);
    motor->setMovementInput(glm::vec2(x, 0.0f));
    if (in->actionPressed(engine::Action::Jump)) {
        // The motor may refuse a jump, so the count is compared around the call and the sound
        // plays only if it changed, for example from 1 to 2 on a double jump.
        int before = motor->jumpCount();
        motor->jump();
        if (motor->jumpCount() != before)
            if (auto* audio = toolkit::AudioManager::Instance()) audio->Shot("jump");
    }
    if (in->actionReleased(engine::Action::Jump)) motor->stopJump();
}

void PlaygroundHeroAnimation::onCreate() {
    motor_ = object().getComponent<engine::CharacterMotor>();
}

void PlaygroundHeroAnimation::onUpdate(float) {
    engine::CharacterMotor* m = motor_.get();
    engine::Animator* a = animator.get();
    if (!m || !a) return;
    glm::vec3 v = m->velocity();
    // Running left gives a negative x, so the size of the speed is used. In the air it is zero,
    // whatever the sideways speed.
    a->setFloat("speed", m->isGrounded() ? std::abs(v.x) : 0.0f);
    // The margin ignores tiny downward speeds: -0.2 off the ground is not yet falling, -0.6 is.
    a->setBool("isFalling", !m->isGrounded() && v.y < -0.5f);
    a->setBool("jump", !m->isGrounded() && m->jumpCount() >= 1);
    // In the air a count of 2 sets both this and "jump".
    a->setBool("doubleJump", m->jumpCount() >= 2);
}

engine::Object& buildPlaygroundHero(engine::Scene& scene, const glm::vec3& feet) {
    engine::Object& hero = scene.createObject("Hero");
    hero.setTag("Player");
    hero.setLayer(gameplay::Layers::Player);
    hero.transform().setPosition(feet);
    hero.addComponent<engine::CharacterMotor>();
    hero.addComponent<PlaygroundHeroInput>();
    buildWornSkin(scene, hero, 0.0f);
    auto& animator = hero.addComponent<engine::Animator>();
    animator.setController(gameplay::heroAnimator());
    // The animator is handed over here; until it is set, the component's update returns early.
    hero.addComponent<PlaygroundHeroAnimation>().animator = &animator;
    return hero;
}

engine::Object& buildWornSkin(engine::Scene& scene, engine::Object& hero, float feetY) {
    engine::Object& model = gameplay::SkinModel::buildLook(scene, hero, gameplay::SkinPlayer::CurrentSkin());
    model.transform().setLocalPosition({0.0f, feetY, 0.0f});
    model.transform().setLocalEulerAngles({0.0f, 42.0f, 0.0f});
    return model;
}

}  // namespace app
