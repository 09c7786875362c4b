// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/core/component.h"

class b2Body;

namespace engine {

class PhysicsWorld;

/// How addForce applies its vector.
enum class ForceMode {
    Force,           ///< continuous: units·mass/s², integrated over the next physics step
    Acceleration,    ///< continuous, ignoring mass: units/s²
    Impulse,         ///< at once: units·mass/s
    VelocityChange,  ///< at once, ignoring mass: units/s added to the velocity
};

/// Axes a body may not move or turn along. Flags combine.
enum Constraint : std::uint32_t {
    ConstraintNone = 0,
    FreezePositionX = 1u << 0,
    FreezePositionY = 1u << 1,
    FreezePositionZ = 1u << 2,  ///< physics never moves z; kept for completeness
    FreezeRotation = 1u << 3,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

/// A simulated body in the x–y plane. Dynamic bodies are moved by the physics and write their
/// position and their rotation about z back to the object after each step; kinematic bodies
/// follow their object's transform every step (moved by tweens or code) and push dynamic bodies
/// with the velocity that following takes. The colliders of a body are those on its object and
/// below it, down to the next object with its own body.
///
/// Values set before the body exists (before the object is first active) are kept and applied
/// when it is made. Non-finite values are refused with an error line and change nothing.
class RigidBody : public Component {
  public:
    struct Settings {
        bool kinematic = false;
        bool useGravity = true;
        float mass = 1.0f;          ///< kilograms (> 0)
        float linearDrag = 0.0f;    ///< 1/s
        float angularDrag = 0.05f;  ///< 1/s
        std::uint32_t constraints = ConstraintNone;
        bool continuous = false;  ///< sweep against others each step (fast bullets)
    };

    RigidBody() = default;
    explicit RigidBody(const Settings& s) : settings_(s) {}
    ~RigidBody() override;

    bool isKinematic() const { return settings_.kinematic; }
    void setKinematic(bool on);
    bool useGravity() const { return settings_.useGravity; }
    void setUseGravity(bool on);
    float mass() const { return settings_.mass; }
    void setMass(float kg);
    void setLinearDrag(float perSecond);
    std::uint32_t constraints() const { return settings_.constraints; }
    void setConstraints(std::uint32_t flags);
    bool continuous() const { return settings_.continuous; }
    void setContinuous(bool on);

    /// Velocity in units/s; z is always 0 (the physics is planar).
    glm::vec3 velocity() const;
    /// Sets the velocity; the z part is ignored.
    void setVelocity(const glm::vec3& v);
    float angularVelocity() const;  ///< radians/s about z
    void setAngularVelocity(float radiansPerSecond);
    void addForce(const glm::vec3& f, ForceMode mode = ForceMode::Force);
    /// Wakes a sleeping body (a body at rest sleeps and stops being simulated until touched).
    void wakeUp();
    bool sleeping() const;
    /// Position of the body in the plane as the physics has it.
    glm::vec2 bodyPosition() const;

    b2Body* box2dBody() const { return body_; }

    void onEnable() override;
    void onDisable() override;

  private:
    friend class PoseInterpolation;
    /// Render-only: the object's local pose at the end of a physics step.
    struct StepPose {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        unsigned version = 0;  ///< the transform's version right after it was taken
        bool valid = false;
    };
    StepPose stepPoses_[2];      // the last two steps, older first
    unsigned drawnVersion_ = 0;  // the transform's version while it shows the drawn pose
    friend class PhysicsWorld;
    friend class Collider;
    void makeBody();
    void applySettings();
    void applyConstraintsNow();
    void refreshMass();
    /// Before a world step: follow the transform (kinematic) or pick up moves made by code.
    void syncFromTransform(float dt);
    /// After a world step: write the pose back (dynamic).
    void writeBack();
    /// End of a frame: remembers where a kinematic object's transform was, to follow moves made
    /// once per frame (tweens) at their own pace rather than in the 50/60 Hz beat of steps.
    void sampleTransform(double time);
    bool refuse(const char* what, const std::string& value) const;

    Settings settings_;
    PhysicsWorld* world_ = nullptr;  // the engine's system; outlives every component
    b2Body* body_ = nullptr;
    glm::vec2 pendingVelocity_{0.0f};
    float pendingAngular_ = 0.0f;
    glm::vec2 carry_{0.0f};     // velocity added for one step when a parent moved the object
    glm::vec2 frozenAt_{0.0f};  // held coordinates of frozen axes
    struct Sample {
        glm::vec2 p{0.0f};
        double t = -1.0;
    };
    Sample samples_[2];  // the last two end-of-frame positions (kinematic)
    unsigned sampledVersion_ = 0;
    unsigned ownVersion_ = 0;
    unsigned chainVersion_ = 0;
    bool wasAwake_ = true;
    bool badPoseLogged_ = false;
};

}  // namespace engine
