// SPDX-License-Identifier: MIT
#include "gameplay/controls/button_controller.h"

#include <any>
#include <cstdint>

#include "data/progress/gamedata.h"
#include "gameplay/controls/button_picture.h"
#include "gameplay/level_flow/level_manager.h"
#include "gameplay/spirit/spirits.h"
#include "engine/character/character_motor.h"
#include "engine/core/engine.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "toolkit/events/event_dispatcher.h"

namespace gameplay {

namespace {

// The level's services are looked up, never made: a control pressed in a scene without a level
// controller or a spirit does nothing.
LevelManager* levelManager(const engine::Component&) { return LevelManager::Live(); }

engine::CharacterMotor* character(const engine::Component& c) {
    LevelManager* lm = levelManager(c);
    return lm ? lm->myCharacter.get() : nullptr;
}

Spirits* spirit(const engine::Component& c) { return c.engine().findFirst<Spirits>(); }

int frontier() {
    const data::Gamedata* gd = data::Gamedata::I();
    return gd ? gd->CurrentLevel() : 1;
}

}  // namespace

void ButtonController::paint(engine::Image* a, engine::Image* b, const glm::vec4& tint) {
    ButtonPicture::Paint(a, tint);
    ButtonPicture::Paint(b, tint);
}

void ButtonController::stopPulse(engine::Image* icon) {
    if (!icon) return;
    engine::Object& o = icon->object();
    if (auto* tweens = engine::TweenManager::current()) {
        tweens->restartAll(o);
        tweens->killAll(o);
    }
    o.transform().setLocalScale(glm::vec3(1.0f));  // after the kill, so the rest size is what stays
}

void ButtonController::setMovement() {
    engine::CharacterMotor* m = character(*this);
    if (m) m->setMovementInput(direction);
    driven_ = m;
}

void ButtonController::onUpdate(float) {
    engine::CharacterMotor* m = character(*this);
    if (m && m != driven_.get() && direction != glm::vec2(0.0f)) setMovement();
}

void ButtonController::LeftButtonDown() {
    leftHeld_ = true;
    direction = {-1.0f, 0.0f};
    setMovement();
    paint(iconLeft.get(), iconLeft1.get(), kPressed);
    if (isLeftFx) stopPulse(iconLeft.get());
}

void ButtonController::LeftButtonUp() {
    leftHeld_ = false;
    direction = {rightHeld_ ? 1.0f : 0.0f, 0.0f};
    setMovement();
    paint(iconLeft.get(), iconLeft1.get(), kReleased);
}

void ButtonController::RightButtonDown() {
    rightHeld_ = true;
    direction = {1.0f, 0.0f};
    setMovement();
    paint(iconRight.get(), iconRight1.get(), kPressed);
    if (isRightFx) stopPulse(iconRight.get());
}

void ButtonController::RightButtonUp() {
    rightHeld_ = false;
    direction = {leftHeld_ ? -1.0f : 0.0f, 0.0f};
    setMovement();
    paint(iconRight.get(), iconRight1.get(), kReleased);
}

void ButtonController::JumpButtonDown() {
    if (engine::CharacterMotor* m = character(*this)) m->jump();
    paint(iconJump.get(), iconJump1.get(), kPressed);
    if (isJumpFx) stopPulse(iconJump.get());
}

void ButtonController::JumpButtonUp() {
    if (engine::CharacterMotor* m = character(*this)) m->stopJump();
    paint(iconJump.get(), iconJump1.get(), kReleased);
}

void ButtonController::HandButtonDown() {
    if (LevelManager* lm = levelManager(*this)) lm->pullBox = true;
    paint(iconHand.get(), iconHand1.get(), kPressed);
    if (isHandFx) {
        isHandFx = false;
        stopPulse(iconHand.get());
    }
}

void ButtonController::HandButtonUp() {
    if (LevelManager* lm = levelManager(*this)) lm->pullBox = false;
    paint(iconHand.get(), iconHand1.get(), kReleased);
}

void ButtonController::ShootButtonDown() {
    if (Spirits* s = spirit(*this)) {
        s->timeDelayShoot = 0.0f;  // the first shot leaves at once
        s->SetIsShoot(true);
    }
    paint(iconShoot.get(), iconShoot1.get(), kPressed);
    if (isShootFx) stopPulse(iconShoot.get());
    if (engine::Object* pointer = handtutorial.get(); pointer && pointer->activeSelf()) pointer->setActive(false);
}

void ButtonController::ShootButtonUp() {
    if (Spirits* s = spirit(*this)) {
        s->SetIsShoot(false);
        s->timeDelayShoot = 0.0f;
    }
    paint(iconShoot.get(), iconShoot1.get(), kReleased);
}

void ButtonController::highlight(bool& flag, engine::Image* icon, engine::Image* companion) {
    flag = true;
    if (icon) {
        engine::Object& o = icon->object();
        o.transform().setLocalScale(glm::vec3(kPulseFrom));
        if (auto* tweens = engine::TweenManager::current()) {
            tweens->killAll(o);  // one pulse per icon, however often it is asked for
            tweens->scale(o, glm::vec3(kPulseTo), kPulseSeconds).loops(-1, engine::LoopType::Yoyo);
        }
    }
    paint(icon, companion, kHighlighted);
}

void ButtonController::TargetTutorial(int value) {
    switch (value) {
    case TutLeft: highlight(isLeftFx, iconLeft.get(), iconLeft1.get()); break;
    case TutRight: highlight(isRightFx, iconRight.get(), iconRight1.get()); break;
    case TutJump: highlight(isJumpFx, iconJump.get(), iconJump1.get()); break;
    case TutShoot:
        if (engine::Object* b = shootButton.get(); b && !b->activeSelf()) b->setActive(true);
        if (engine::Object* pointer = handtutorial.get()) pointer->setActive(true);
        highlight(isShootFx, iconShoot.get(), iconShoot1.get());
        break;
    case TutHand:
        if (isHandFx) return;
        if (engine::Object* b = handButton.get(); b && !b->activeSelf()) b->setActive(true);
        highlight(isHandFx, iconHand.get(), iconHand1.get());
        break;
    case TutHandOff: StopFXHand(); break;
    default: break;
    }
}

void ButtonController::StopFXHand() {
    paint(iconHand.get(), iconHand1.get(), kReleased);
    if (isHandFx) {
        isHandFx = false;
        stopPulse(iconHand.get());
    }
}

void ButtonController::OnTutorial(engine::Component*, const toolkit::EventParam& param) {
    if (const auto* v = std::any_cast<std::int32_t>(&param)) TargetTutorial(*v);
}

void ButtonController::onEnable() {
    toolkit::EventDispatcher::RegisterListener(toolkit::EventID::Tutorial, toolkit::bind(*this, &ButtonController::OnTutorial));
}

void ButtonController::onDisable() {
    toolkit::EventDispatcher::RemoveListener(toolkit::EventID::Tutorial, toolkit::bind(*this, &ButtonController::OnTutorial));
}

void ButtonController::onStart() {
    const int level = frontier();
    if (level == 1) {
        TargetTutorial(TutLeft);
        TargetTutorial(TutRight);
    }
    if (engine::Object* b = shootButton.get()) b->setActive(level >= kFirstShootLevel);
    if (engine::Object* b = handButton.get()) b->setActive(level >= kFirstHandLevel);
}

}  // namespace gameplay
