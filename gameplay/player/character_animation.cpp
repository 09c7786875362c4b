// SPDX-License-Identifier: MIT
#include "gameplay/player/character_animation.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/character/character_motor.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/player/hero_host.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/content/content_mgr.h"
#include "toolkit/events/event_dispatcher.h"

namespace gameplay {

using Motor = engine::CharacterMotor;

// Remembers the motor's walk speed as it is at the start. EndPullBox() puts this value back, so a
// walk speed set by other code in the meantime is lost when a hold ends.
void CharacterAnimation::onStart() {
    if (Motor* m = myCharacter.get()) speedPlayer = m->walkSpeed();
}

void CharacterAnimation::setModelY(float y) {
    if (engine::Object* m = modelCharacter.get()) m->transform().setLocalPosition({0, y, 0});
}

void CharacterAnimation::dust() {
    if (auto* content = toolkit::ContentMgr::Instance()) content->GetItem("JumpFx", transform().position());
}

// Ends the hold but not its side effects: the slow walk and the kinematic body are undone by
// EndPullBox(). A box that does not hang under the hero keeps its parent.
void CharacterAnimation::letGoOfBox() {
    isPullBox = false;
    if (engine::Object* box = boxObj.get())
        if (box->transform().isChildOf(transform())) box->transform().setParent(nullptr, true);
}

void CharacterAnimation::turnToCamera() {
    engine::Object* model = modelCharacter.get();
    if (!model) return;
    // The kit turns the hero to face along x (yaw ±90); the model turns part of the way back
    // so that, running either way, the player sees his face, and goes on turning with him.
    const glm::vec3 f = transform().forward();
    // Facing +x gives atan2(1, 0) = 90 degrees, so the model gets a local yaw of -42 and ends up
    // 48 degrees round. Facing -x mirrors this: +42 and -48.
    const float yaw = glm::degrees(std::atan2(f.x, f.z));
    model->transform().setLocalEulerAngles({0.0f, -yaw * kTurnToCamera, 0.0f});
}

void CharacterAnimation::onUpdate(float) {
    // Comes before the check below, so the model keeps turning even without a motor or an
    // animator.
    turnToCamera();
    Motor* m = myCharacter.get();
    engine::Animator* a = anim.get();
    if (!m || !a) return;
    const HeroHost* host = HeroHost::Live();
    // Without a host the hand counts as up, so no hold can begin.
    const bool handDown = host && host->PullBoxHeld();

    if (m->isFalling()) {
        if (isBox && isPullBox) {
            // letGoOfBox() leaves boxObj set, which lets EndPullBox() still find the box and make
            // its body non-kinematic again.
            letGoOfBox();
            EndPullBox();
        }
        isGround = false;
        a->setBool("jump", true);
    } else {
        a->setBool("jump", false);
        // onTriggerStay() can set isBox without setting boxObj, so both are tested before the box
        // is used.
        if (isBox && boxObj) {
            if (handDown && !isPullBox) {
                isPullBox = true;
                if (m->rotationMode() == Motor::RotationMode::None)
                    boxObj->transform().setParent(&transform(), true);
            }
            if (!handDown && isPullBox) letGoOfBox();
        }
        const glm::vec3 v = m->velocity();
        // Vertical speed counts as moving too; movement along z does not.
        if (v.x != 0.0f || v.y != 0.0f) {
            a->setFloat("speed", 1.0f);
            // PullBox() is called only from the standing branch, so a hold begun on the move slows
            // the hero once he stops.
            if (isPullBox) {
                a->setFloat("ActionValue", 1.0f);
                setModelY(0.0f);
            } else {
                a->setFloat("ActionValue", 0.0f);
                if (isBox) setModelY(-0.05f);
                EndPullBox();
            }
        } else {
            a->setFloat("speed", 0.0f);
            if (!isPullBox) {
                a->setFloat("ActionValue", 0.0f);
                EndPullBox();
            } else if (isBox && boxObj) {
                a->setFloat("ActionValue", 1.0f);
                PullBox();
            }
            setModelY(0.0f);
        }
        a->setBool("push", isBox);
        // isGround still holds the previous frame's state here, so the dust comes once per landing
        // and not on each grounded frame.
        if (!isGround) {
            isGround = true;
            dust();
        }
    }

    // The flags turn the motor's count into single events: 0 to 1 starts the first jump, 1 to 2
    // the second, and back to 0 clears both. A count that goes straight from 0 to 2 plays only the
    // second.
    const int jumps = m->jumpCount();
    if (jumps == 0 && isJump) {
        isJump = isDoubleJump = false;
        a->setBool("jump", false);
        a->setBool("doubleJump", false);
    } else if (jumps == 1 && !isJump) {
        if (isBox && isPullBox) {
            letGoOfBox();
            EndPullBox();
        }
        isJump = true;
        dust();
        a->setBool("jump", true);
        if (auto* audio = toolkit::AudioManager::Instance()) audio->Shot("jump");
    } else if (jumps == 2 && !isDoubleJump) {
        isJump = isDoubleJump = true;
        dust();
        a->setBool("doubleJump", true);
        if (auto* audio = toolkit::AudioManager::Instance()) audio->Shot("jump");
    }
}

// Runs on each standing frame of a hold; the pullAction guard lets only the first one change the
// motor and the box.
void CharacterAnimation::PullBox() {
    if (pullAction) return;
    pullAction = true;
    if (Motor* m = myCharacter.get()) {
        m->setRotationMode(Motor::RotationMode::None);
        m->setWalkSpeed(kPullSpeed);
    }
    if (engine::Object* box = boxObj.get())
        if (auto* body = box->getComponent<engine::RigidBody>()) body->setKinematic(true);
}

void CharacterAnimation::EndPullBox() {
    if (!pullAction) return;
    pullAction = false;
    if (Motor* m = myCharacter.get()) {
        m->setRotationMode(Motor::RotationMode::OrientToMovement);
        m->setWalkSpeed(speedPlayer);
    }
    if (engine::Object* box = boxObj.get())
        if (auto* body = box->getComponent<engine::RigidBody>()) body->setKinematic(false);
}

// A collider with a body stands for the object that carries the body, so a collider on a child
// part still leads to the box that moves.
engine::Object& CharacterAnimation::boxOf(engine::Collider& c) const {
    if (engine::RigidBody* body = c.attachedRigidBody()) return body->object();
    return c.object();
}

void CharacterAnimation::onTriggerEnter(engine::Collider& other) {
    if (!other.object().compareTag("Box")) return;
    engine::Object& box = boxOf(other);
    if (box.transform().position().y < transform().position().y) return;  // under his feet
    isBox = true;
    // Clearing the hold lets a hand button that is already down take hold of this box in a later
    // grounded update.
    isPullBox = false;
    boxObj = &box;
    toolkit::EventDispatcher::PostEvent(toolkit::EventID::Tutorial, this, std::int32_t{4});
}

// Catches a box that onTriggerEnter() refused for standing lower than the hero, once it is level
// with him or higher.
void CharacterAnimation::onTriggerStay(engine::Collider& other) {
    if (!other.object().compareTag("Box") || isBox) return;
    if (boxOf(other).transform().position().y >= transform().position().y) isBox = true;
}

void CharacterAnimation::onTriggerExit(engine::Collider& other) {
    if (!other.object().compareTag("Box")) return;
    isBox = false;
    if (engine::Object* box = boxObj.get())
        if (box->transform().isChildOf(transform())) box->transform().setParent(nullptr, true);
    // Reset last, because the unparenting above reaches the box through this reference.
    boxObj.reset();
    toolkit::EventDispatcher::PostEvent(toolkit::EventID::Tutorial, this, std::int32_t{5});
}

}  // namespace gameplay
