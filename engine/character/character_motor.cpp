// SPDX-License-Identifier: MIT
#include "engine/character/character_motor.h"

#include <box2d/b2_body.h>
#include <box2d/b2_common.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/plane_math.h"
#include "engine/physics/rigid_body.h"

namespace engine {

namespace {

float moveTowards(float value, float target, float maxStep) {
    if (std::fabs(target - value) <= maxStep) return target;
    return value + (target > value ? maxStep : -maxStep);
}

Collider* colliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider*>(f->GetUserData().pointer);
}

/// Speed along the ground normal that keeps the feet pressed on it, units/s.
constexpr float kStick = 0.5f;
/// After a jump the ground under the feet is ignored this long while rising, s.
constexpr float kJumpGuard = 0.12f;
/// Moving away from a surface faster than this (units/s) is no standing on it: a bounce, a
/// knock-up, or brushing past a corner on the way up.
constexpr float kLaunchSpeed = 0.5f;

class SkipSelfRay : public b2RayCastCallback {
  public:
    SkipSelfRay(const b2Body* self, const CollisionMatrix& layers, int layer, bool oneWay)
        : self_(self), layers_(layers), layer_(layer), oneWay_(oneWay) {}
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
        Collider* c = colliderOf(f);
        if (f->GetBody() == self_ || f->IsSensor() || !c) return -1.0f;
        if (!layers_.collides(layer_, c->object().layer())) return -1.0f;
        if (c->oneWay() && !oneWay_) return -1.0f;
        hit = c;
        point = plane::toGlm(p);
        normal = plane::toGlm(n);
        return fraction;
    }
    Collider* hit = nullptr;
    glm::vec2 point{0.0f}, normal{0.0f};

  private:
    const b2Body* self_;
    const CollisionMatrix& layers_;
    int layer_;
    bool oneWay_;
};

}  // namespace

CharacterMotor::~CharacterMotor() {
    if (world_) world_->removeStepListener(*this);
}

void CharacterMotor::onCreate() {
    RigidBody* rb = object().getComponent<RigidBody>();
    if (!rb) rb = &object().addComponent<RigidBody>();
    rb->setUseGravity(false);
    rb->setConstraints(FreezeRotation | FreezePositionZ);
    body_ = rb;
    CapsuleCollider* cap = object().getComponent<CapsuleCollider>();
    if (!cap) {
        cap = &object().addComponent<CapsuleCollider>(settings_.radius, settings_.height);
        // Box2D rests shapes a contact slop apart; raising the capsule by it puts the origin on the floor.
        cap->setCenter(glm::vec3(0.0f, settings_.height * 0.5f + b2_linearSlop, 0.0f));
    }
    // The motor decides every speed itself: no friction to stick to walls or drag along floors.
    cap->setFriction(0.0f);
    if (settings_.rotationMode == RotationMode::OrientToMovement)
        transform().setLocalRotation(glm::angleAxis(glm::radians(yaw_), glm::vec3(0, 1, 0)));
}

void CharacterMotor::onEnable() {
    world_ = engine().system<PhysicsWorld>();
    if (!world_) {
        Log::error("CharacterMotor on \"" + object().name() + "\": the engine has no physics world");
        return;
    }
    world_->addStepListener(*this);
    if (RigidBody* rb = body_.get()) rb->setUseGravity(false);
    // Placed on the ground, it stands there from the first frame, before any contact is made.
    if (body()) {
        grounded_ = true;
        sinceJump_ = 1e9f;
        detectGround(0.0f);
    }
}

void CharacterMotor::onDisable() {
    if (world_) world_->removeStepListener(*this);
    if (RigidBody* rb = body_.get()) rb->setUseGravity(true);
    holding_ = false;
    buffer_ = 0.0f;
}

b2Body* CharacterMotor::body() const {
    RigidBody* rb = body_.get();
    return rb ? rb->box2dBody() : nullptr;
}

void CharacterMotor::setMovementInput(const glm::vec2& in) {
    if (!plane::finite(in)) {
        Log::error("CharacterMotor on \"" + object().name() + "\": movement input " + plane::text(in) +
                   " refused");
        return;
    }
    input_ = glm::clamp(in, glm::vec2(-1.0f), glm::vec2(1.0f));
}

void CharacterMotor::setMaxJumpCount(int n) {
    if (n < 1) {
        Log::error("CharacterMotor on \"" + object().name() + "\": max jump count " + std::to_string(n) +
                   " refused");
        return;
    }
    settings_.maxJumpCount = n;
}

void CharacterMotor::setWalkSpeed(float s) {
    if (!plane::finite(s) || s < 0.0f) {
        Log::error("CharacterMotor on \"" + object().name() + "\": walk speed " + std::to_string(s) +
                   " refused");
        return;
    }
    settings_.walkSpeed = s;
}

glm::vec3 CharacterMotor::velocity() const {
    RigidBody* rb = body_.get();
    return rb ? rb->velocity() : glm::vec3(0.0f);
}

void CharacterMotor::setVelocity(const glm::vec3& v) {
    RigidBody* rb = body_.get();
    if (!rb) return;
    if (!plane::finite(v)) {
        Log::error("CharacterMotor on \"" + object().name() + "\": velocity " + plane::text(v) + " refused");
        return;
    }
    rb->setVelocity(v);
    if (grounded_ && glm::dot(glm::vec2(v) - groundVelocity(), groundNormal_) > kLaunchSpeed * 0.25f) {
        grounded_ = false;  // set upwards off the ground: airborne from now on
        sinceJump_ = 0.0f;
    }
}

void CharacterMotor::knock(const glm::vec3& v) {
    if (!body_ || !plane::finite(v)) {
        if (body_)
            Log::error("CharacterMotor on \"" + object().name() + "\": knock " + plane::text(v) + " refused");
        return;
    }
    holding_ = false;
    holdTimer_ = 0.0f;
    buffer_ = 0.0f;
    sinceGrounded_ = 1e9f;
    setVelocity(v);
}

bool CharacterMotor::ridesWithGround() const {
    Collider* g = ground_.get();
    if (!g) return false;
    const Object& carrier = g->attachedRigidBody() ? g->attachedRigidBody()->object() : g->object();
    return transform().isChildOf(carrier.transform()) && &carrier != &object();
}

glm::vec2 CharacterMotor::groundVelocity() const {
    Collider* g = ground_.get();
    if (!g || !g->box2dBody() || ridesWithGround()) return glm::vec2(0.0f);
    // A parented rider is carried by its transform; everyone else takes the surface's velocity.
    return plane::toGlm(g->box2dBody()->GetLinearVelocityFromWorldPoint(plane::toB2(groundPoint_)));
}

void CharacterMotor::groundJump() {
    glm::vec2 gv = groundVelocity();
    glm::vec2 v(velocity());
    v.y = gv.y + settings_.jumpSpeed;
    body_->setVelocity(glm::vec3(v, 0.0f));
    jumpFromY_ = body()->GetPosition().y;
    jumpCount_ = 1;
    grounded_ = false;
    holding_ = true;
    holdTimer_ = 0.0f;
    sinceJump_ = 0.0f;
    sinceGrounded_ = 1e9f;
    buffer_ = 0.0f;
}

void CharacterMotor::airJump() {
    glm::vec2 v(velocity());
    v.y = settings_.airJumpSpeed;
    body_->setVelocity(glm::vec3(v, 0.0f));
    jumpFromY_ = body()->GetPosition().y;
    jumpCount_ = std::max(jumpCount_, 1) + 1;
    holding_ = true;
    holdTimer_ = 0.0f;
    sinceJump_ = 0.0f;
    buffer_ = 0.0f;
}

void CharacterMotor::jump() {
    if (!isActiveAndEnabled() || !body()) return;
    jumpHeld_ = true;
    const bool coyote = !grounded_ && jumpCount_ == 0 && sinceGrounded_ <= settings_.coyoteTime;
    if (grounded_ || coyote)
        groundJump();
    else if (std::max(jumpCount_, 1) + 1 <= settings_.maxJumpCount)
        airJump();
    else
        buffer_ = settings_.jumpBufferTime;
}

void CharacterMotor::stopJump() {
    jumpHeld_ = false;
    holdTimer_ = 0.0f;
    if (!holding_) return;
    holding_ = false;
    applyRelease();
}

void CharacterMotor::applyRelease() {
    if (!body()) return;
    glm::vec2 v(velocity());
    if (v.y > 0.0f) {
        float kept = v.y * settings_.releaseVelocityScale;
        // Rising at the plain gravity from here, the speed that still reaches the least height.
        const float missing = settings_.minJumpHeight - (body()->GetPosition().y - jumpFromY_);
        if (missing > 0.0f)
            kept = std::max(kept, std::min(v.y, std::sqrt(2.0f * settings_.gravity * missing)));
        v.y = kept;
        body_->setVelocity(glm::vec3(v, 0.0f));
    }
}

void CharacterMotor::onUpdate(float dt) {
    if (input_.x > 0.01f)
        facing_ = 1;
    else if (input_.x < -0.01f)
        facing_ = -1;
    if (settings_.rotationMode != RotationMode::OrientToMovement) return;
    const float target = facing_ > 0 ? 90.0f : -90.0f;
    if (yaw_ == target) return;
    yaw_ = moveTowards(yaw_, target, settings_.turnSpeed * dt);
    transform().setLocalRotation(glm::angleAxis(glm::radians(yaw_), glm::vec3(0, 1, 0)));
}

bool CharacterMotor::cast(const glm::vec2& from, const glm::vec2& to, glm::vec2& point, glm::vec2& normal,
                          bool hitOneWay, Collider** hit) const {
    SkipSelfRay cb(body(), world_->collisionMatrix(), object().layer(), hitOneWay);
    world_->box2d().RayCast(&cb, plane::toB2(from), plane::toB2(to));
    point = cb.point;
    normal = cb.normal;
    if (hit) *hit = cb.hit;
    return cb.hit != nullptr;
}

bool CharacterMotor::tryStepUp(float dir) {
    b2Body* b = body();
    const glm::vec2 feet = plane::toGlm(b->GetPosition());
    const float cosMax = std::cos(glm::radians(settings_.maxSlopeAngle));
    glm::vec2 p, n;
    // Something steep just ahead at ankle height …
    if (!cast(feet + glm::vec2(0.0f, 0.05f), feet + glm::vec2(dir * (settings_.radius + 0.12f), 0.05f), p, n,
              false))
        return false;
    if (n.y >= cosMax) return false;
    // … whose top is within the step height and walkable …
    const float probeX = p.x + dir * 0.06f;
    glm::vec2 top, topN;
    if (!cast(glm::vec2(probeX, feet.y + settings_.stepHeight + 0.02f), glm::vec2(probeX, feet.y + 0.01f),
              top, topN, true))
        return false;
    const float rise = top.y - feet.y;
    if (rise <= 0.02f || rise > settings_.stepHeight || topN.y < cosMax) return false;
    // … with room for the head above.
    glm::vec2 q, qn;
    const glm::vec2 head = feet + glm::vec2(0.0f, settings_.height - 0.02f);
    if (cast(head, head + glm::vec2(0.0f, rise + 0.02f), q, qn, false)) return false;
    b->SetTransform(plane::toB2(feet + glm::vec2(dir * 0.02f, rise + 0.01f)), b->GetAngle());
    return true;
}

void CharacterMotor::beforePhysicsStep(float dt) {
    b2Body* b = body();
    if (!b || !isActiveAndEnabled()) return;
    sinceJump_ += dt;
    if (buffer_ > 0.0f) buffer_ = std::max(0.0f, buffer_ - dt);
    if (holding_) holdTimer_ += dt;

    if (grounded_ &&
        glm::dot(glm::vec2(velocity()) - groundVelocity(), groundNormal_) > 2.0f * kLaunchSpeed) {
        grounded_ = false;  // thrown up by someone else (a bounce pad): leave the ground
        sinceJump_ = 0.0f;
    }
    const glm::vec2 gv = grounded_ ? groundVelocity() : glm::vec2(0.0f);
    glm::vec2 vr = glm::vec2(velocity()) - gv;
    const float target = input_.x * settings_.walkSpeed;
    if (grounded_) {
        const glm::vec2 n = groundNormal_;
        const glm::vec2 t(n.y, -n.x);  // along the surface, towards +x
        float s = moveTowards(glm::dot(vr, t), target, settings_.groundAcceleration * dt);
        vr = t * s - n * (kStick + snap_ / dt);
        snap_ = 0.0f;
        if (std::fabs(input_.x) > 0.01f) tryStepUp(input_.x > 0.0f ? 1.0f : -1.0f);
    } else {
        vr.x = moveTowards(vr.x, target, settings_.airAcceleration * dt);
        float g = settings_.gravity;
        if (vr.y > 0.0f) {
            if (holding_ && holdTimer_ < settings_.jumpHoldTime) g *= settings_.holdGravityScale;
        } else {
            g *= settings_.fallGravityScale;
        }
        vr.y = std::max(vr.y - g * dt, -settings_.maxFallSpeed);
    }
    body_->setVelocity(glm::vec3(vr + gv, 0.0f));
}

void CharacterMotor::afterPhysicsStep(float dt) {
    if (!body() || !isActiveAndEnabled()) return;
    detectGround(dt);
}

void CharacterMotor::detectGround(float dt) {
    b2Body* b = body();
    const bool was = grounded_;
    const float cosMax = std::cos(glm::radians(settings_.maxSlopeAngle));
    Collider* best = nullptr;
    glm::vec2 bestN(0.0f, 1.0f), bestP(0.0f), bestFace(0.0f, 1.0f);
    for (b2ContactEdge* e = b->GetContactList(); e; e = e->next) {
        b2Contact* c = e->contact;
        if (!c->IsTouching() || !c->IsEnabled()) continue;
        b2Fixture* fa = c->GetFixtureA();
        b2Fixture* fb = c->GetFixtureB();
        if (fa->IsSensor() || fb->IsSensor()) continue;
        b2WorldManifold wm;
        c->GetWorldManifold(&wm);
        glm::vec2 n = plane::toGlm(wm.normal);
        const bool weAreA = fa->GetBody() == b;
        if (weAreA) n = -n;  // Box2D's normal points from A to B; we want it towards us
        if (n.y < cosMax || (best && n.y <= bestN.y)) continue;
        glm::vec2 p = plane::toGlm(wm.points[0]);
        glm::vec2 face = n;
        if (n.y < 0.999f) {
            // A slanted contact is a slope or the corner of a ledge: the face under the point says
            // whether it can be stood on and how fast the feet leave it; walking follows the contact,
            // which rounds corners and climbs small edges.
            glm::vec2 from = p + glm::vec2(n.x < 0.0f ? 0.02f : -0.02f, 0.05f), q;
            if (!cast(from, from - glm::vec2(0.0f, 0.1f), q, face, true) || face.y < cosMax) continue;
        }
        best = colliderOf(weAreA ? fb : fa);
        bestN = n;
        bestFace = face;
        bestP = p;
    }
    glm::vec2 feet = plane::toGlm(b->GetPosition());
    float snap = 0.0f;
    if (!best && was && sinceJump_ > kJumpGuard) {
        // Lost the touch while walking (down a slope, off a small step, a platform speeding down):
        // a short probe under the feet keeps the character on the ground.
        const float reach = 0.05f + settings_.groundSnapDistance;
        for (float dx : {0.0f, -0.7f * settings_.radius, 0.7f * settings_.radius}) {
            glm::vec2 p, n;
            glm::vec2 from = feet + glm::vec2(dx, 0.05f);
            Collider* hit = nullptr;
            if (cast(from, from - glm::vec2(0.0f, reach), p, n, true, &hit) && n.y >= cosMax) {
                best = hit;
                bestN = bestFace = n;
                bestP = p;
                snap = std::max(0.0f, feet.y - p.y);
                break;
            }
        }
    }
    bool grounded = best != nullptr;
    if (grounded) {
        ground_ = best;
        groundNormal_ = bestN;
        groundPoint_ = bestP;
        const float away = glm::dot(glm::vec2(velocity()) - groundVelocity(), bestFace);
        if ((sinceJump_ < kJumpGuard && away > 0.1f) || away > kLaunchSpeed) grounded = false;
    }
    grounded_ = grounded;
    if (!grounded_) {
        ground_.reset();
        groundNormal_ = glm::vec2(0.0f, 1.0f);
        sinceGrounded_ += dt;
        return;
    }
    snap_ = snap;
    sinceGrounded_ = 0.0f;
    if (!was || jumpCount_ != 0) {
        jumpCount_ = 0;
        holding_ = false;
        if (buffer_ > 0.0f) {
            groundJump();
            if (!jumpHeld_) {  // the button was already let go: a short hop
                holding_ = false;
                applyRelease();
            }
        }
    }
}

}  // namespace engine
