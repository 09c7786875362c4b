// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace engine {
class Animator;
class CharacterMotor;
}  // namespace engine

namespace gameplay {

/// Turns the movement kit's state into the model's animation, handles pushing and holding a
/// box, and raises the jump dust and sound.
class CharacterAnimation : public engine::Component {
  public:
    /// Walk speed while holding a box, units/s.
    static constexpr float kPullSpeed = 0.3f;
    /// The share of the hero's turn away from the camera that the model turns back.
    static constexpr float kTurnToCamera = 42.0f / 90.0f;

    engine::WeakRef<engine::Animator> anim;
    engine::WeakRef<engine::CharacterMotor> myCharacter;
    engine::WeakRef<engine::Object> modelCharacter;
    bool isJump = false;        ///< the first jump of the current jump has started
    bool isDoubleJump = false;  ///< the second one too
    bool isBox = false;         ///< a box is at hand
    bool isPullBox = false;     ///< the box at hand is held
    bool pullAction = false;    ///< the slow holding walk is in force
    bool isGround = false;      ///< grounded in the previous frame
    engine::WeakRef<engine::Object> boxObj;
    float speedPlayer = 0.0f;  ///< the kit's walk speed as found on the first frame
    bool isCollider = false;

    void PullBox();
    void EndPullBox();

    void onStart() override;
    void onUpdate(float dt) override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

  private:
    void letGoOfBox();
    void turnToCamera();
    void setModelY(float y);
    void dust();
    engine::Object& boxOf(engine::Collider& c) const;
};

}  // namespace gameplay
