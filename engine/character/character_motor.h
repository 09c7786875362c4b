// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"
#include "engine/physics/physics_world.h"

class b2Body;

namespace engine {

class CapsuleCollider;
class Collider;
class RigidBody;

/// The kit character: an upright capsule whose origin is at its feet, moved by code (a hero
/// controller calls setMovementInput / jump / stopJump). It walks with its own acceleration on
/// the ground and in the air, jumps with a height that depends on how long the jump is held,
/// never less than minJumpHeight, counts jumps (0 on the ground, 1 after the first, 2 after the
/// second) up to maxJumpCount,
/// stands on slopes up to maxSlopeAngle, climbs steps up to stepHeight, lands on one-way
/// platforms, and rides moving platforms (their velocity is added while it stands on them).
///
/// Feel: a jump pressed shortly after walking off an edge still counts as a ground jump (coyote
/// time), and a jump pressed with no jump left shortly before landing happens on landing (jump
/// buffer). Leaving the ground without jumping uses no jump: an air jump then counts as the second.
///
/// It adds a dynamic RigidBody (gravity off: it applies its own) and a CapsuleCollider to its
/// object when they are missing. Disabled, it leaves the body to ordinary physics with gravity on.
class CharacterMotor : public Component, public PhysicsWorld::StepListener {
  public:
    enum class RotationMode { None, OrientToMovement };
    struct Settings {
        float walkSpeed = 6.0f;             ///< units/s
        float groundAcceleration = 70.0f;   ///< units/s², towards the walk speed or to a stop
        float airAcceleration = 40.0f;      ///< units/s²
        float jumpSpeed = 10.0f;            ///< units/s, upward speed a ground jump starts with
        float airJumpSpeed = 9.0f;          ///< units/s, for the jumps after the first
        float gravity = 32.0f;              ///< units/s²
        float fallGravityScale = 1.6f;      ///< gravity multiplier while descending
        float jumpHoldTime = 0.22f;         ///< s a held jump keeps the lighter gravity
        float holdGravityScale = 0.5f;      ///< gravity multiplier while the jump is held
        float releaseVelocityScale = 0.5f;  ///< rising speed kept when the jump is released
        /// units: the least a jump rises above its take-off, however short the press; a release
        /// keeps the rising speed that still reaches it (a tap still hops onto a one-unit step).
        float minJumpHeight = 1.35f;
        float maxFallSpeed = 20.0f;  ///< units/s
        int maxJumpCount = 2;
        float coyoteTime = 0.1f;          ///< s
        float jumpBufferTime = 0.12f;     ///< s
        float maxSlopeAngle = 50.0f;      ///< degrees: steeper is a wall
        float stepHeight = 0.3f;          ///< units
        float groundSnapDistance = 0.2f;  ///< units: walking down slopes and steps keeps contact
        float turnSpeed = 900.0f;         ///< degrees/s while turning to face the other way
        float radius = 0.25f;             ///< capsule, units
        float height = 1.0f;              ///< capsule, units, feet to top
        RotationMode rotationMode = RotationMode::OrientToMovement;
    };

    CharacterMotor() = default;
    explicit CharacterMotor(const Settings& s) : settings_(s) {}
    ~CharacterMotor() override;

    // ---- operations for the hero controller ----
    /// Movement input: x in [-1, 1] (y is ignored); held until changed.
    void setMovementInput(const glm::vec2& input);
    const glm::vec2& movementInput() const { return input_; }
    /// The jump button went down: a ground jump, an air jump, or a buffered jump.
    void jump();
    /// The jump button went up: the held rise ends and the jump hold time is reset.
    void stopJump();
    bool isGrounded() const { return grounded_; }
    /// Off the ground (rising or descending).
    bool isFalling() const { return !grounded_; }
    int jumpCount() const { return jumpCount_; }
    int maxJumpCount() const { return settings_.maxJumpCount; }
    void setMaxJumpCount(int n);
    glm::vec3 velocity() const;
    void setVelocity(const glm::vec3& v);
    /// Thrown by a hit: the velocity becomes `v` and a throw upwards leaves the ground. The jump
    /// in progress is over — no held rise, no buffered press, no grace after the edge — so the
    /// throw goes as high as `v` says and only a jump left in the air (or a landing) jumps again.
    void knock(const glm::vec3& v);
    RotationMode rotationMode() const { return settings_.rotationMode; }
    void setRotationMode(RotationMode m) { settings_.rotationMode = m; }
    float walkSpeed() const { return settings_.walkSpeed; }
    void setWalkSpeed(float unitsPerSecond);
    /// +1 facing +x, -1 facing -x.
    int facing() const { return facing_; }
    /// The collider stood on, if any.
    Collider* ground() const { return ground_.get(); }
    const Settings& settings() const { return settings_; }
    Settings& settings() { return settings_; }

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate(float dt) override;
    void beforePhysicsStep(float dt) override;
    void afterPhysicsStep(float dt) override;

  private:
    b2Body* body() const;
    void groundJump();
    void airJump();
    void applyRelease();
    void detectGround(float dt);
    bool tryStepUp(float dir);
    bool ridesWithGround() const;
    glm::vec2 groundVelocity() const;
    /// Ray against the world that skips this character, triggers and layers it does not meet.
    bool cast(const glm::vec2& from, const glm::vec2& to, glm::vec2& point, glm::vec2& normal, bool hitOneWay,
              Collider** hit = nullptr) const;

    Settings settings_;
    PhysicsWorld* world_ = nullptr;  // the engine's system; outlives every component
    WeakRef<RigidBody> body_;
    WeakRef<Collider> ground_;
    glm::vec2 input_{0.0f};
    glm::vec2 groundNormal_{0.0f, 1.0f};
    glm::vec2 groundPoint_{0.0f};
    float snap_ = 0.0f;
    float sinceGrounded_ = 1e9f;
    float sinceJump_ = 1e9f;
    float holdTimer_ = 0.0f;
    float buffer_ = 0.0f;
    float yaw_ = 90.0f;
    float jumpFromY_ = 0.0f;  ///< feet height at the take-off of the current jump
    int jumpCount_ = 0;
    int facing_ = 1;
    bool grounded_ = false;
    bool holding_ = false;
    bool jumpHeld_ = false;
};

}  // namespace engine
