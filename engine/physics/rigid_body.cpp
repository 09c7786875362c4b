// SPDX-License-Identifier: MIT
#include "engine/physics/rigid_body.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/contact_router.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/plane_math.h"

namespace engine {

namespace {
/// A kinematic body that must cover more than this in one step is moved there at once instead.
constexpr float kTeleportDistance = 2.0f;
}  // namespace

// A body already given up by onDisable leaves body_ null, so an ordinary disable followed by
// destruction does not release it twice.
RigidBody::~RigidBody() {
    if (body_ && world_) onDisable();
}

bool RigidBody::refuse(const char* what, const std::string& value) const {
    Log::error("RigidBody on \"" + object().name() + "\": " + what + " " + value + " refused");
    return false;
}

// world_ is set before makeBody runs and stays set after onDisable. body_ alone tells whether a
// simulated body exists, which is why the methods below test it.
void RigidBody::onEnable() {
    world_ = engine().system<PhysicsWorld>();
    if (!world_) {
        Log::error("RigidBody on \"" + object().name() + "\": the engine has no physics world");
        return;
    }
    makeBody();
}

void RigidBody::makeBody() {
    glm::vec3 p = transform().position();
    float angle = plane::twistAngle(transform().rotation());
    // With a bad pose body_ stays null, so setters keep storing their values as they do before the
    // first enable, and the next onEnable tries again.
    if (!plane::finite(p) || !plane::finite(angle)) {
        Log::error("RigidBody on \"" + object().name() + "\": position " + plane::text(p) +
                   " is not finite; no body made");
        return;
    }
    b2BodyDef def;
    def.type = settings_.kinematic ? b2_kinematicBody : b2_dynamicBody;
    def.position = plane::toB2(p);
    def.angle = angle;
    def.linearVelocity = plane::toB2(pendingVelocity_);
    def.angularVelocity = pendingAngular_;
    body_ = world_->box2d().CreateBody(&def);
    body_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
    // The pending velocity went in through the definition unfiltered. Applying the settings zeroes
    // it on axes that were frozen after it was set.
    applySettings();
    frozenAt_ = glm::vec2(p);
    // Both versions are recorded here so that the first syncFromTransform does not take the
    // starting pose for a move made by code.
    ownVersion_ = transform().version();
    chainVersion_ = object().transform().chainVersion();
    world_->add(*this);
    world_->rebindColliders();
}

// The velocities are saved first, so a body that is disabled in flight continues with them when
// makeBody runs again. The Box2D body is destroyed only after the colliders have been rebound, and
// the router is flushed once the body is gone.
void RigidBody::onDisable() {
    if (!body_ || !world_) return;
    pendingVelocity_ = plane::toGlm(body_->GetLinearVelocity());
    pendingAngular_ = body_->GetAngularVelocity();
    b2Body* going = body_;
    body_ = nullptr;  // colliders looking for a body skip this one from now on
    world_->remove(*this);
    world_->rebindColliders();
    world_->box2d().DestroyBody(going);
    world_->router().flush();
}

void RigidBody::applySettings() {
    if (!body_) return;
    body_->SetGravityScale(settings_.useGravity ? 1.0f : 0.0f);
    body_->SetLinearDamping(settings_.linearDrag);
    body_->SetAngularDamping(settings_.angularDrag);
    body_->SetBullet(settings_.continuous);
    // Constraints come before mass: when SetFixedRotation changes the flag, Box2D recomputes the
    // mass from the fixtures, and refreshMass must then put the chosen mass back.
    applyConstraintsNow();
    refreshMass();
}

void RigidBody::applyConstraintsNow() {
    if (!body_) return;
    body_->SetFixedRotation((settings_.constraints & FreezeRotation) != 0);
    // The held coordinates are taken afresh from where the body is now, so freezing an axis stops
    // it in place rather than pulling it back to an older position.
    frozenAt_ = plane::toGlm(body_->GetPosition());
    if (settings_.constraints & (FreezePositionX | FreezePositionY)) {
        b2Vec2 v = body_->GetLinearVelocity();
        if (settings_.constraints & FreezePositionX) v.x = 0.0f;
        if (settings_.constraints & FreezePositionY) v.y = 0.0f;
        body_->SetLinearVelocity(v);
    }
}

// Box2D derives mass and inertia from the fixtures; this replaces the mass with the chosen one and
// scales the inertia by the same ratio, keeping the shape's distribution. Fixtures weighing 4 with
// a chosen mass of 2 give a scale of 0.5, so the inertia halves. Without fixture mass the scale is
// 1, which avoids a division by zero.
void RigidBody::refreshMass() {
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    body_->ResetMassData();
    b2MassData md;
    body_->GetMassData(&md);
    float scale = md.mass > 0.0f ? settings_.mass / md.mass : 1.0f;
    md.I = (settings_.constraints & FreezeRotation) ? 0.0f : md.I * scale;
    md.mass = settings_.mass;
    body_->SetMassData(&md);
}

void RigidBody::setKinematic(bool on) {
    if (settings_.kinematic == on) return;
    settings_.kinematic = on;
    if (!body_) return;
    // Switching the type drops Box2D's contacts; pairs that touch again after the next step raise
    // nothing, so a box picked up and put down keeps its triggers.
    ContactRouter& router = world_->router();
    router.beginRebuild();
    body_->SetType(on ? b2_kinematicBody : b2_dynamicBody);
    if (on) body_->SetLinearVelocity(b2Vec2(0, 0)), body_->SetAngularVelocity(0.0f);
    world_->rebindColliders();  // triggers move between this body and bodies of their own
    router.endRebuild();
    // SetType recomputes the mass data, so the settings go in again after it. Making the body
    // dynamic this way also applies a mass that was set while it was kinematic, when refreshMass
    // does nothing.
    applySettings();
    body_->SetAwake(true);
    router.flush();
}

void RigidBody::setUseGravity(bool on) {
    settings_.useGravity = on;
    // Changing the gravity scale does not wake a Box2D body; without SetAwake a sleeping one would
    // hang where it is after gravity is turned on.
    if (body_) body_->SetGravityScale(on ? 1.0f : 0.0f), body_->SetAwake(true);
}

void RigidBody::setMass(float kg) {
    // Zero is refused along with negative values because addForce divides by the mass.
    if (!plane::finite(kg) || kg <= 0.0f) return (void)refuse("mass", std::to_string(kg));
    settings_.mass = kg;
    refreshMass();
}

void RigidBody::setLinearDrag(float d) {
    if (!plane::finite(d) || d < 0.0f) return (void)refuse("drag", std::to_string(d));
    settings_.linearDrag = d;
    if (body_) body_->SetLinearDamping(d);
}

void RigidBody::setConstraints(std::uint32_t flags) {
    settings_.constraints = flags;
    applyConstraintsNow();
    // Needed after applyConstraintsNow, since a changed rotation lock makes Box2D overwrite the
    // chosen mass.
    refreshMass();
}

void RigidBody::setContinuous(bool on) {
    settings_.continuous = on;
    if (body_) body_->SetBullet(on);
}

glm::vec3 RigidBody::velocity() const {
    glm::vec2 v = body_ ? plane::toGlm(body_->GetLinearVelocity()) : pendingVelocity_;
    // Between syncFromTransform and writeBack the Box2D velocity includes the parent's motion.
    // Taking carry_ off reports the body's own: 7 with a carry of 5 reads as 2.
    return glm::vec3(v - carry_, 0.0f);
}

void RigidBody::setVelocity(const glm::vec3& v) {
    if (!plane::finite(v)) return (void)refuse("velocity", plane::text(v));
    glm::vec2 w(v);
    if (settings_.constraints & FreezePositionX) w.x = 0.0f;
    if (settings_.constraints & FreezePositionY) w.y = 0.0f;
    if (!body_) {
        pendingVelocity_ = w;
        return;
    }
    // carry_ is added because writeBack subtracts it after the step, leaving exactly the requested
    // velocity. On a kinematic body the next syncFromTransform replaces the value.
    body_->SetLinearVelocity(plane::toB2(w + carry_));
    body_->SetAwake(true);
}

float RigidBody::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() : pendingAngular_;
}

void RigidBody::setAngularVelocity(float w) {
    if (!plane::finite(w)) return (void)refuse("angular velocity", std::to_string(w));
    if (settings_.constraints & FreezeRotation) w = 0.0f;
    if (!body_) {
        pendingAngular_ = w;
        return;
    }
    body_->SetAngularVelocity(w);
    body_->SetAwake(true);
}

// Force and Acceleration build up in Box2D until the next step, while Impulse and VelocityChange
// alter the velocity at once. All act at the centre of mass, so none adds spin. Before a body
// exists the two instant modes add to the pending velocity, and the continuous ones are dropped,
// as there is no step to integrate them over.
void RigidBody::addForce(const glm::vec3& f, ForceMode mode) {
    if (!plane::finite(f)) return (void)refuse("force", plane::text(f));
    if (settings_.kinematic) return;  // kinematic bodies follow their transform only
    const float m = settings_.mass;
    glm::vec2 f2(f);
    if (settings_.constraints & FreezePositionX) f2.x = 0.0f;
    if (settings_.constraints & FreezePositionY) f2.y = 0.0f;
    if (!body_) {
        if (mode == ForceMode::VelocityChange)
            pendingVelocity_ += f2;
        else if (mode == ForceMode::Impulse)
            pendingVelocity_ += f2 / m;
        return;
    }
    switch (mode) {
        case ForceMode::Force:
            body_->ApplyForceToCenter(plane::toB2(f2), true);
            break;
        case ForceMode::Acceleration:
            // Box2D divides by the mass again, so an acceleration of 3 on a mass of 2 is passed as
            // a force of 6.
            body_->ApplyForceToCenter(plane::toB2(f2 * m), true);
            break;
        case ForceMode::Impulse:
            // An impulse of 10 on a mass of 4 adds 2.5 units/s.
            body_->SetLinearVelocity(body_->GetLinearVelocity() + plane::toB2(f2 / m));
            body_->SetAwake(true);
            break;
        case ForceMode::VelocityChange:
            body_->SetLinearVelocity(body_->GetLinearVelocity() + plane::toB2(f2));
            body_->SetAwake(true);
            break;
    }
}

void RigidBody::wakeUp() {
    if (body_) body_->SetAwake(true);
}

bool RigidBody::sleeping() const {
    return body_ && !body_->IsAwake();
}

glm::vec2 RigidBody::bodyPosition() const {
    return body_ ? plane::toGlm(body_->GetPosition()) : glm::vec2(transform().position());
}

void RigidBody::syncFromTransform(float dt) {
    carry_ = glm::vec2(0.0f);
    if (!body_) return;
    const unsigned chain = object().transform().chainVersion();
    if (settings_.kinematic) {
        glm::vec3 p = transform().position();
        float angle = plane::twistAngle(transform().rotation());
        if (!plane::finite(p) || !plane::finite(angle)) {
            if (!badPoseLogged_)
                Log::error("RigidBody on \"" + object().name() + "\": position " + plane::text(p) +
                           " is not finite; the body stays");
            badPoseLogged_ = true;
            body_->SetLinearVelocity(b2Vec2(0, 0));
            body_->SetAngularVelocity(0.0f);
            return;
        }
        badPoseLogged_ = false;
        glm::vec2 target(p);
        const Time* time = Engine::currentTime();
        // The time checks reject the initial samples, whose t is -1, and guarantee a positive
        // interval for the clamp and the division below.
        if (time && chain == sampledVersion_ && samples_[0].t >= 0.0 && samples_[1].t > samples_[0].t) {
            // Not moved since the frame ended: the mover runs once per frame. Go where it will be at
            // the end of this step, at the pace of its last frame, so that what rides on it is
            // carried evenly.
            const Sample& a = samples_[0];
            const Sample& b = samples_[1];
            const double stepEnd = time->time() - time->fixedAccumulator();
            // Looking ahead is limited to one frame interval, so a mover that stops is overshot by
            // at most its last frame's motion. With samples x = 2.00 at 1.000 s and 2.08 at 1.016
            // s and a step ending at 1.024 s, ahead is 0.008 and the target is 2.12.
            const double ahead = std::clamp(stepEnd - b.t, 0.0, b.t - a.t);
            target = b.p + (b.p - a.p) * static_cast<float>(ahead / (b.t - a.t));
        }
        glm::vec2 delta = target - plane::toGlm(body_->GetPosition());
        float turn = plane::wrapAngle(angle - body_->GetAngle());
        // Following a long jump by velocity would strike whatever lies between: 2 units in a 0.02
        // s step is already 100 units/s. Such a body is placed directly, with no velocity to pass
        // on.
        if (glm::length(delta) > kTeleportDistance) {
            body_->SetTransform(plane::toB2(target), angle);
            body_->SetLinearVelocity(b2Vec2(0, 0));
            body_->SetAngularVelocity(0.0f);
            body_->SetAwake(true);
        } else {
            // The velocity that covers the gap in exactly one step: 0.1 units in 0.02 s gives 5
            // units/s. Contacts see a moving surface and can push or carry what touches it.
            body_->SetLinearVelocity(plane::toB2(delta / dt));
            body_->SetAngularVelocity(turn / dt);
            // An awake kinematic body wakes what rests on it (Box2D's islands run through it).
            if (delta.x != 0.0f || delta.y != 0.0f || turn != 0.0f) body_->SetAwake(true);
        }
        chainVersion_ = chain;
        return;
    }
    // Kept for writeBack, so that the step in which a body falls asleep still writes its final
    // pose.
    wasAwake_ = body_->IsAwake();
    // writeBack records the chain version after its own write, so an equal value means that
    // neither code nor a parent has moved the object since.
    if (chain == chainVersion_) return;
    glm::vec3 p = transform().position();
    float angle = plane::twistAngle(transform().rotation());
    if (!plane::finite(p) || !plane::finite(angle)) {
        if (!badPoseLogged_)
            Log::error("RigidBody on \"" + object().name() + "\": position " + plane::text(p) +
                       " is not finite; the body stays");
        badPoseLogged_ = true;
        return;
    }
    badPoseLogged_ = false;
    const glm::vec2 at = plane::toGlm(body_->GetPosition());
    // The small tolerance keeps rounding between the transform and the body from counting as a
    // move.
    const bool moved = glm::length(glm::vec2(p) - at) > 1e-5f;
    const bool turned =
        !body_->IsFixedRotation() && std::fabs(plane::wrapAngle(angle - body_->GetAngle())) > 1e-5f;
    // A changed own version means the object itself was set. If only the chain version differs,
    // something above it moved. When both changed, the jump wins over the carry.
    if (transform().version() != ownVersion_) {
        // Moved by code: the body goes there at once.
        if (moved || turned) {
            body_->SetTransform(plane::toB2(glm::vec2(p)),
                                body_->IsFixedRotation() ? body_->GetAngle() : angle);
            body_->SetAwake(true);
            frozenAt_ = glm::vec2(p);
        }
    } else if (moved) {
        // Carried by a moving parent: ride along for this step without jolting what it touches.
        carry_ = (glm::vec2(p) - at) / dt;
        body_->SetLinearVelocity(body_->GetLinearVelocity() + plane::toB2(carry_));
        body_->SetAwake(true);
        // Frozen axes hold still relative to the parent, so the held point travels along;
        // otherwise writeBack would snap the body back.
        frozenAt_ += carry_ * dt;
    }
    ownVersion_ = transform().version();
    chainVersion_ = chain;
}

void RigidBody::sampleTransform(double time) {
    if (!body_ || !settings_.kinematic) return;
    // The older sample is dropped and the interval between the two gives the mover's pace. The
    // version stored below lets syncFromTransform tell whether the object has moved since this
    // sample.
    samples_[0] = samples_[1];
    samples_[1] = Sample{glm::vec2(transform().position()), time};
    sampledVersion_ = object().transform().chainVersion();
}

void RigidBody::writeBack() {
    if (!body_ || settings_.kinematic) {
        carry_ = glm::vec2(0.0f);
        return;
    }
    // Only the carry is removed, so velocity changes from contacts during the step remain.
    if (carry_.x != 0.0f || carry_.y != 0.0f)
        body_->SetLinearVelocity(body_->GetLinearVelocity() - plane::toB2(carry_));
    carry_ = glm::vec2(0.0f);
    const std::uint32_t c = settings_.constraints;
    // Contacts can still push a body along a frozen axis during the step, so its coordinate is put
    // back and its velocity cleared before the pose is written out.
    if (c & (FreezePositionX | FreezePositionY)) {
        b2Vec2 p = body_->GetPosition();
        b2Vec2 v = body_->GetLinearVelocity();
        if (c & FreezePositionX) p.x = frozenAt_.x, v.x = 0.0f;
        if (c & FreezePositionY) p.y = frozenAt_.y, v.y = 0.0f;
        body_->SetTransform(p, body_->GetAngle());
        body_->SetLinearVelocity(v);
    }
    // A body asleep both before and after the step has not moved; skipping it leaves the
    // transform's version untouched.
    if (!wasAwake_ && !body_->IsAwake()) return;
    Transform& t = transform();
    glm::vec3 world = t.position();
    b2Vec2 p = body_->GetPosition();
    // The physics has no z, so the object keeps its own depth.
    t.setPosition(glm::vec3(p.x, p.y, world.z));
    if (!body_->IsFixedRotation()) t.setRotation(plane::withTwist(t.rotation(), body_->GetAngle()));
    // Read after the writes above, so the next syncFromTransform does not mistake them for a move
    // made by code.
    ownVersion_ = t.version();
    chainVersion_ = object().transform().chainVersion();
}

}  // namespace engine
