// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>
#include <span>
#include <string>
#include <vector>

#include "engine/core/component.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;
class RigidBody;

/// A shape of an object in the physics plane: solid (collisions) or a trigger (overlaps only),
/// enabled or not. Its contacts call onTriggerEnter/Stay/Exit or onCollisionEnter/Exit on every
/// live component of its object (and of its body's object when that is another one).
///
/// The shape is given in the object's local space and follows the object's world position, its
/// rotation about z and its scale. A collider belongs to the nearest RigidBody on its object or
/// above; with none it is static (and moves only when its object is moved by code). A disabled
/// collider, or one whose object is deactivated or destroyed, ends its contacts with an exit.
class Collider : public Component {
  public:
    ~Collider() override;

    bool isTrigger() const { return trigger_; }
    void setTrigger(bool on);
    /// A one-way platform: solid only for what comes from above (jump through it from below).
    bool oneWay() const { return oneWay_; }
    void setOneWay(bool on);
    float friction() const { return friction_; }
    void setFriction(float f);
    float bounciness() const { return bounciness_; }
    void setBounciness(float b);
    /// Offset of the shape in the object's local space (z ignored).
    const glm::vec3& center() const { return center_; }
    void setCenter(const glm::vec3& c);

    /// The body this collider moves with, or nullptr for a static collider.
    RigidBody* attachedRigidBody() const;
    /// The Box2D body carrying the shape (the RigidBody's, or one of its own), or nullptr.
    b2Body* box2dBody() const { return body_; }
    /// Rebuilds the shape after a change the collider cannot see (re-parenting under a body).
    void refresh();
    /// World-space bounds in the plane (min, max); zero when the collider has no shape.
    void bounds(glm::vec2& min, glm::vec2& max) const;

    /// Shape pieces in the object's local plane, before scale, rotation and position.
    struct Piece {
        enum class Kind { Circle, Polygon, Chain } kind = Kind::Circle;
        glm::vec2 center{0.0f};
        float radius = 0.0f;
        /// Polygon (convex, ≤ 8) or chain vertices, held by the collider: a view, so that
        /// switching a collider on allocates nothing.
        std::span<const glm::vec2> points;
        bool loop = false;
        int radiusAxis = -1;  ///< circles: the scale axis the radius follows (0 x, 1 y, -1 the larger)
    };

    void onEnable() override;
    void onDisable() override;

  protected:
    Collider() = default;
    /// Appends the collider's pieces. Called when the shape is (re)built, never per step.
    virtual void pieces(std::vector<Piece>& out) const = 0;
    /// The class name used in error lines ("BoxCollider").
    virtual const char* typeName() const = 0;
    /// Shapes whose mirror image about the local y axis is themselves need no rebuild when the
    /// object turns to face the other way.
    virtual bool mirrorSymmetric() const { return center_.x == 0.0f; }
    /// Rebuilds the shape after a size change (no-op while the collider has no fixtures).
    void shapeChanged();
    /// Logs a refused value: "<Type> on "<object>": <what>".
    void refuse(const std::string& what) const;
    /// Logs a refused value before the collider is on an object (constructor arguments).
    static void logRefusal(const std::string& text);

  private:
    friend class PhysicsWorld;
    friend class RigidBody;
    friend class ContactRouter;
    void build();
    void teardown(bool keepContacts);
    /// Before a world step: follow the object (own bodies), notice layer and shape changes.
    void syncFromTransform();
    bool ownsBody() const { return ownBody_ != nullptr; }
    bool shapeKeyChanged();

    PhysicsWorld* world_ = nullptr;   // the engine's system; outlives every component
    RigidBody* rigidBody_ = nullptr;  // registered bodies tell their colliders before they go
    b2Body* body_ = nullptr;
    b2Body* ownBody_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
    glm::vec3 center_{0.0f};
    float friction_ = 0.4f;
    float bounciness_ = 0.0f;
    bool trigger_ = false;
    bool oneWay_ = false;
    int layer_ = 0;
    unsigned chainVersion_ = 0;
    float key_[5] = {0, 0, 0, 1, 1};  // offset x, y, angle in the body, scale x, y
};

}  // namespace engine
