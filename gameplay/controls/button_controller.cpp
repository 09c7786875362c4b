// SPDX-License-Identifier: MIT
#include "gameplay/controls/button_controller.h"

#include <any>
#include <cstdint>

#include "data/progress/gamedata.h"
#include "engine/character/character_motor.h"
#include "engine/core/engine.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "gameplay/controls/button_picture.h"
#include "gameplay/level_flow/level_manager.h"
#include "gameplay/spirit/spirits.h"
#include "toolkit/events/event_dispatcher.h"

namespace gameplay {

namespace {

// The level's services are looked up, never made: a control pressed in a scene without a level
// controller or a spirit does nothing.
LevelManager* levelManager(const engine::Component&) {
    return LevelManager::Live();
}

// Null without a level or while the level has no live hero, so callers check before use.
engine::CharacterMotor* character(const engine::Component& c) {
    LevelManager* lm = levelManager(c);
    return lm ? lm->myCharacter.get() : nullptr;
}

Spirits* spirit(const engine::Component& c) {
    return c.engine().findFirst<Spirits>();
}

int frontier() {
    const data::Gamedata* gd = data::Gamedata::I();
    // Without saved progress the player counts as being on level 1, which also brings up the
    // walking tutorial in onStart.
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
        // Rewinds the pulse before removing it, so that the tween is not dropped in the middle of
        // a swing; the scale is then set outright.
        tweens->restartAll(o);
        tweens->killAll(o);
    }
    o.transform().setLocalScale(glm::vec3(1.0f));  // after the kill, so the rest size is what stays
}

void ButtonController::setMovement() {
    engine::CharacterMotor* m = character(*this);
    if (m) m->setMovementInput(direction);
    // Remembers which motor has the input, or null when there was no hero. onUpdate compares
    // against it to notice a new one.
    driven_ = m;
}

void ButtonController::onUpdate(float) {
    engine::CharacterMotor* m = character(*this);
    // A hero who appears while a direction is held, for instance after a revive, has not had the
    // press yet: it is sent to him once, and the player need not lift his finger. A zero direction
    // is not sent.
    if (m && m != driven_.get() && direction != glm::vec2(0.0f)) setMovement();
}

void ButtonController::LeftButtonDown() {
    leftHeld_ = true;
    // The latest press wins, even with the other button still held. The direction must be set
    // before answered(), which reads it through held() to paint the partner button.
    direction = {-1.0f, 0.0f};
    setMovement();
    paint(iconLeft.get(), iconLeft1.get(), kPressed);
    answered(TutLeft);
}

void ButtonController::LeftButtonUp() {
    leftHeld_ = false;
    // Falls back to the other direction if its button is still down: hold right, press left,
    // release left, and x goes 1, -1, 1. With neither held it becomes 0 and the hero gets a stop.
    direction = {rightHeld_ ? 1.0f : 0.0f, 0.0f};
    setMovement();
    paint(iconLeft.get(), iconLeft1.get(), kReleased);
}

void ButtonController::RightButtonDown() {
    rightHeld_ = true;
    direction = {1.0f, 0.0f};
    setMovement();
    paint(iconRight.get(), iconRight1.get(), kPressed);
    answered(TutRight);
}

void ButtonController::RightButtonUp() {
    rightHeld_ = false;
    direction = {leftHeld_ ? -1.0f : 0.0f, 0.0f};
    setMovement();
    paint(iconRight.get(), iconRight1.get(), kReleased);
}

void ButtonController::JumpButtonDown() {
    if (engine::CharacterMotor* m = character(*this)) m->jump();
    jumpHeld_ = true;
    paint(iconJump.get(), iconJump1.get(), kPressed);
    answered(TutJump);
}

void ButtonController::JumpButtonUp() {
    if (engine::CharacterMotor* m = character(*this)) m->stopJump();
    jumpHeld_ = false;
    paint(iconJump.get(), iconJump1.get(), kReleased);
}

void ButtonController::HandButtonDown() {
    // Pulling is a flag on the level manager that lasts from press to release; the motor is not
    // told here.
    if (LevelManager* lm = levelManager(*this)) lm->pullBox = true;
    handHeld_ = true;
    paint(iconHand.get(), iconHand1.get(), kPressed);
    answered(TutHand);
}

void ButtonController::HandButtonUp() {
    if (LevelManager* lm = levelManager(*this)) lm->pullBox = false;
    handHeld_ = false;
    paint(iconHand.get(), iconHand1.get(), kReleased);
}

void ButtonController::ShootButtonDown() {
    if (Spirits* s = spirit(*this)) {
        s->timeDelayShoot = 0.0f;  // the first shot leaves at once
        s->SetIsShoot(true);
    }
    shootHeld_ = true;
    paint(iconShoot.get(), iconShoot1.get(), kPressed);
    answered(TutShoot);
    // The pointer that ask() shows for the shooting lesson goes away on the first press, whether
    // or not the icon was pulsing.
    if (engine::Object* pointer = handtutorial.get(); pointer && pointer->activeSelf())
        pointer->setActive(false);
}

void ButtonController::ShootButtonUp() {
    if (Spirits* s = spirit(*this)) {
        s->SetIsShoot(false);
        s->timeDelayShoot = 0.0f;
    }
    shootHeld_ = false;
    paint(iconShoot.get(), iconShoot1.get(), kReleased);
}

void ButtonController::highlight(bool& flag, engine::Image* icon, engine::Image* companion) {
    // Set even when there is no icon or tween manager, so the lesson still counts as running and a
    // press can answer it.
    flag = true;
    if (icon) {
        engine::Object& o = icon->object();
        o.transform().setLocalScale(glm::vec3(kPulseFrom));
        if (auto* tweens = engine::TweenManager::current()) {
            tweens->killAll(o);  // one pulse per icon, however often it is asked for
            // Swings between kPulseFrom and kPulseTo without end; only stopPulse() brings the icon
            // back to scale 1.
            tweens->scale(o, glm::vec3(kPulseTo), kPulseSeconds).loops(-1, engine::LoopType::Yoyo);
        }
    }
    paint(icon, companion, kHighlighted);
}

// Returns a reference so that answered() can clear the flag through it. Any id other than the
// first four means the hand button, here as in held().
bool& ButtonController::pulsing(int id) {
    switch (id) {
        case TutLeft:
            return isLeftFx;
        case TutRight:
            return isRightFx;
        case TutJump:
            return isJumpFx;
        case TutShoot:
            return isShootFx;
        default:
            return isHandFx;
    }
}

bool ButtonController::held(int id) const {
    switch (id) {
        case TutLeft:
            // Directions are judged by where the hero is being sent, not by which buttons are
            // down. With both held only the last one pressed counts, so left and right are never
            // both true.
            return direction.x < 0.0f;
        case TutRight:
            return direction.x > 0.0f;
        case TutJump:
            return jumpHeld_;
        case TutShoot:
            return shootHeld_;
        default:
            return handHeld_;
    }
}

// Ends the lesson a press answers. Left and right are one lesson: pressing left while both pulse
// ends both, but pressing jump ends only jump.
void ButtonController::answered(int id) {
    const bool moving = id == TutLeft || id == TutRight;
    for (int t = TutLeft; t <= TutHand; ++t) {
        if (t != id && !(moving && (t == TutLeft || t == TutRight))) continue;
        // A press counts as an answer only while its icon pulses; an earlier press leaves the
        // lesson open for a later ask().
        if (!pulsing(t)) continue;
        pulsing(t) = false;
        done_[t] = true;
        // Rows are picked by tutorial id, so their order must stay left, right, jump, shoot, hand,
        // with the ids counting from 0.
        engine::Image* icons[][2] = {{iconLeft.get(), iconLeft1.get()},
                                     {iconRight.get(), iconRight1.get()},
                                     {iconJump.get(), iconJump1.get()},
                                     {iconShoot.get(), iconShoot1.get()},
                                     {iconHand.get(), iconHand1.get()}};
        stopPulse(icons[t][0]);
        // The partner of a direction press goes back to its resting look.
        if (t != id) paint(icons[t][0], icons[t][1], held(t) ? kPressed : kReleased);
    }
}

// Starts a lesson at most once: one that is done or already pulsing is left alone. Holding either
// direction settles a question about the other, so a hero running right is not asked to go left.
void ButtonController::ask(int id) {
    const bool moving = id == TutLeft || id == TutRight;
    if (done_[id] || pulsing(id)) return;
    if (held(id) || (moving && (held(TutLeft) || held(TutRight)))) {
        done_[id] = true;  // he is doing it already
        return;
    }
    switch (id) {
        case TutLeft:
            highlight(isLeftFx, iconLeft.get(), iconLeft1.get());
            break;
        case TutRight:
            highlight(isRightFx, iconRight.get(), iconRight1.get());
            break;
        case TutJump:
            highlight(isJumpFx, iconJump.get(), iconJump1.get());
            break;
        case TutShoot:
            // Shown only when the lesson really starts, after the checks above have passed.
            if (engine::Object* pointer = handtutorial.get()) pointer->setActive(true);
            highlight(isShootFx, iconShoot.get(), iconShoot1.get());
            break;
        default:
            highlight(isHandFx, iconHand.get(), iconHand1.get());
            break;
    }
}

void ButtonController::TargetTutorial(int value) {
    switch (value) {
        case TutLeft:
        case TutRight:
        case TutJump:
            ask(value);
            break;
        case TutShoot:
            // The button may still be hidden by onStart() at this level, and it is shown before
            // its icon pulses. This happens even if the lesson is already done.
            if (engine::Object* b = shootButton.get(); b && !b->activeSelf()) b->setActive(true);
            ask(value);
            break;
        case TutHand:
            if (engine::Object* b = handButton.get(); b && !b->activeSelf()) b->setActive(true);
            ask(value);
            break;
        case TutHandOff:
            StopFXHand();
            break;
        default:
            break;
    }
}

void ButtonController::StopFXHand() {
    // Painted released whether or not it pulsed. The lesson is not marked done, so a later TutHand
    // can start the pulse again unless it was answered before.
    paint(iconHand.get(), iconHand1.get(), kReleased);
    if (isHandFx) {
        isHandFx = false;
        stopPulse(iconHand.get());
    }
}

void ButtonController::OnTutorial(engine::Component*, const toolkit::EventParam& param) {
    // The cast needs exactly a 32-bit signed integer; a parameter of another type gives null and
    // the event is ignored.
    if (const auto* v = std::any_cast<std::int32_t>(&param)) TargetTutorial(*v);
}

void ButtonController::onEnable() {
    toolkit::EventDispatcher::RegisterListener(toolkit::EventID::Tutorial,
                                               toolkit::bind(*this, &ButtonController::OnTutorial));
}

void ButtonController::onDisable() {
    // Names the same event, object and method as onEnable(), so that a disabled controller no
    // longer gets tutorial events.
    toolkit::EventDispatcher::RemoveListener(toolkit::EventID::Tutorial,
                                             toolkit::bind(*this, &ButtonController::OnTutorial));
}

void ButtonController::onStart() {
    const int level = frontier();
    if (level == 1) {
        TargetTutorial(TutLeft);
        TargetTutorial(TutRight);
    }
    // The first level of each button is included. Below it the button stays hidden until
    // TargetTutorial() asks for it.
    if (engine::Object* b = shootButton.get()) b->setActive(level >= kFirstShootLevel);
    if (engine::Object* b = handButton.get()) b->setActive(level >= kFirstHandLevel);
}

}  // namespace gameplay
