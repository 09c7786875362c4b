// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"
#include "toolkit/events/event_listener.h"

namespace engine {
class Image;
}

namespace engine {
class CharacterMotor;
}

namespace gameplay {

/// The level's five controls — left, right, jump, shoot, hand — each pressed and released like a
/// key. Presses become requests to the hero's movement controller (through the level
/// controller), to the level controller's box flag and to the spirit's shooting; the pictures
/// dim or brighten; a tutorial highlight makes a button pulse until it is pressed.
/// A highlight asks the player for something; once he has done it in this level (pressed the
/// button while it pulsed, or held it when it was asked for) it is not asked again. Left and
/// right are one lesson, moving: either ends both pulses.
///
/// The hero walks towards the last direction pressed that is still held: letting go of it while
/// the other is held walks the other way, and only letting go of both stops him, whatever order
/// the presses and releases of one frame come in.
///
/// Requests that find no level controller or no hero yet are dropped; the pictures still change.
/// The shoot button shows from a frontier of level 3 on, the hand button from level 42 on.
class ButtonController : public engine::Component {
  public:
    static constexpr int kFirstShootLevel = 3;
    static constexpr int kFirstHandLevel = 42;
    /// Picture colours: white with alpha 150, 50 and 255 of 255.
    static inline const glm::vec4 kPressed{1.0f, 1.0f, 1.0f, 150.0f / 255.0f};
    static inline const glm::vec4 kReleased{1.0f, 1.0f, 1.0f, 50.0f / 255.0f};
    static inline const glm::vec4 kHighlighted{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr float kPulseFrom = 0.9f, kPulseTo = 1.1f, kPulseSeconds = 0.3f;

    /// Tutorial ids (the parameter of the Tutorial event).
    enum Tutorial { TutLeft = 0, TutRight = 1, TutJump = 2, TutShoot = 3, TutHand = 4, TutHandOff = 5 };

    glm::vec2 direction{0.0f};  ///< the current movement input: (-1,0), (1,0) or (0,0)
    engine::WeakRef<engine::Image> iconLeft, iconLeft1, iconRight, iconRight1, iconJump, iconJump1, iconShoot,
        iconShoot1, iconHand, iconHand1;
    engine::WeakRef<engine::Object> shootButton, handButton;
    engine::WeakRef<engine::Object> handtutorial;  ///< the hand pointer shown with the shoot highlight
    bool isLeftFx = false, isRightFx = false, isJumpFx = false, isShootFx = false,
         isHandFx = false;  ///< pulsing now

    void LeftButtonDown();
    void LeftButtonUp();
    void RightButtonDown();
    void RightButtonUp();
    void JumpButtonDown();
    void JumpButtonUp();
    void ShootButtonDown();
    void ShootButtonUp();
    void HandButtonDown();
    void HandButtonUp();

    /// Starts the highlight of a button (0–4) or switches the hand highlight off (5). A button
    /// pulsing already keeps its pulse; one the player holds, or has already answered, gets none.
    void TargetTutorial(int value);
    /// Switches the hand highlight off and shows the hand button released.
    void StopFXHand();
    glm::vec2 Direction() const { return direction; }

    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    /// A hero created while a direction is held (a revive, a skin change) gets that direction
    /// at once: the player keeps running without pressing again.
    void onUpdate(float dt) override;

  private:
    engine::WeakRef<engine::CharacterMotor> driven_;  ///< the character the direction went to last
    bool leftHeld_ = false, rightHeld_ = false;
    void OnTutorial(engine::Component* sender, const toolkit::EventParam& param);
    void setMovement();
    void highlight(bool& flag, engine::Image* icon, engine::Image* companion);
    /// Asks for a button's press (a tutorial id 0–4): a pulse, unless answered or held.
    void ask(int id);
    /// The player pressed the button of `id`: its lesson is done, its pulse (and its partner's) stops.
    void answered(int id);
    bool& pulsing(int id);
    bool held(int id) const;
    static void paint(engine::Image* a, engine::Image* b, const glm::vec4& tint);
    static void stopPulse(engine::Image* icon);
    bool done_[TutHand + 1] = {};
    bool jumpHeld_ = false, shootHeld_ = false, handHeld_ = false;
};

}  // namespace gameplay
