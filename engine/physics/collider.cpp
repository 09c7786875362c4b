// SPDX-License-Identifier: MIT
#include "engine/physics/collider.h"

#include <box2d/b2_body.h>
#include <box2d/b2_chain_shape.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/contact_router.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/plane_math.h"
#include "engine/physics/rigid_body.h"

namespace engine {

namespace {

/// Pose of an object in the plane: position, twist angle, scale.
struct PlanePose {
    glm::vec2 p;
    float angle;
    glm::vec2 scale;
};

// Works in world space and drops z; the angle is in radians, as rotate() and Box2D take it.
PlanePose poseOf(const Object& o) {
    const Transform& t = o.transform();
    glm::vec3 p = t.position();
    glm::vec3 s = t.lossyScale();
    return {glm::vec2(p), plane::twistAngle(t.rotation()), glm::vec2(s)};
}

// Turns counter-clockwise for a positive angle: (1, 0) by a quarter turn becomes (0, 1).
glm::vec2 rotate(const glm::vec2& v, float a) {
    float c = std::cos(a), s = std::sin(a);
    return glm::vec2(c * v.x - s * v.y, s * v.x + c * v.y);
}

// Shoelace sum, positive for counter-clockwise corners. The unit square gives 1, or -1 when listed
// clockwise, and an empty list gives 0.
float signedArea(const std::vector<b2Vec2>& v) {
    float a = 0.0f;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const b2Vec2& p = v[i];
        const b2Vec2& q = v[(i + 1) % v.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return 0.5f * a;
}

}  // namespace

Collider::~Collider() {
    // Normally gone in onDisable; a collider freed with its world still holding fixtures is a bug.
    if (!fixtures_.empty() && world_) teardown(false);
}

void Collider::refuse(const std::string& what) const {
    Log::error(std::string(typeName()) + " on \"" + object().name() + "\": " + what);
}

void Collider::logRefusal(const std::string& text) {
    Log::error(text);
}

void Collider::setTrigger(bool on) {
    if (trigger_ == on) return;
    trigger_ = on;
    shapeChanged();
}

void Collider::setOneWay(bool on) {
    if (oneWay_ == on) return;
    oneWay_ = on;
    shapeChanged();
}

// Written straight to the live fixtures, with no rebuild. Box2D mixes friction when a contact
// begins, so contacts that already exist keep their old value.
void Collider::setFriction(float f) {
    if (!plane::finite(f) || f < 0.0f) return refuse("friction " + std::to_string(f) + " refused");
    friction_ = f;
    for (b2Fixture* fx : fixtures_) fx->SetFriction(f);
}

void Collider::setBounciness(float b) {
    if (!plane::finite(b) || b < 0.0f) return refuse("bounciness " + std::to_string(b) + " refused");
    bounciness_ = b;
    for (b2Fixture* fx : fixtures_) fx->SetRestitution(b);
}

void Collider::setCenter(const glm::vec3& c) {
    if (!plane::finite(c)) return refuse("center " + plane::text(c) + " is not finite; kept");
    center_ = c;
    shapeChanged();
}

RigidBody* Collider::attachedRigidBody() const {
    return rigidBody_;
}

void Collider::shapeChanged() {
    // Before the first build the setters only store their values, and build() reads them later.
    // The ownBody_ test still lets a collider through when all its pieces were skipped but its own
    // body exists.
    if (!world_ || !isActiveAndEnabled() || (fixtures_.empty() && !ownBody_)) return;
    teardown(true);
    build();
}

void Collider::refresh() {
    shapeChanged();
}

void Collider::onEnable() {
    world_ = engine().system<PhysicsWorld>();
    if (!world_) {
        Log::error(std::string(typeName()) + " on \"" + object().name() +
                   "\": the engine has no physics world");
        return;
    }
    world_->add(*this);
    build();
}

void Collider::onDisable() {
    if (!world_) return;
    teardown(false);
    world_->remove(*this);
}

void Collider::build() {
    if (!world_ || !isActiveAndEnabled()) return;
    // Box2D allows no bodies or fixtures to be created or destroyed while it steps, so a build
    // asked for in that time is logged and dropped.
    if (world_->locked()) {
        Log::error(std::string(typeName()) + " on \"" + object().name() +
                   "\": shape not built during the world step");
        return;
    }
    // The nearest live body on this object or above it.
    rigidBody_ = nullptr;
    // Starts at the object itself and climbs. A body that is disabled or has no Box2D body yet is
    // passed over, and the search goes on above it.
    for (const Transform* t = &object().transform(); t && !rigidBody_; t = t->parent())
        if (RigidBody* rb = t->object().getComponent<RigidBody>())
            if (rb->isActiveAndEnabled() && rb->body_) rigidBody_ = rb;

    PlanePose self = poseOf(object());
    if (!plane::finite(self.p) || !plane::finite(self.angle) || !plane::finite(self.scale)) {
        refuse("position or scale is not finite; no shape made");
        return;
    }
    // Triggers must sit on a dynamic body to meet static terrain: one of their own, kept at the
    // object, unless their body is dynamic already.
    b2World& w = world_->box2d();
    PlanePose frame = self;
    // A solid collider joins whatever body was found. A trigger joins it only when it is not
    // kinematic; otherwise the collider gets a body of its own, dynamic for a trigger and static
    // for a solid.
    if (rigidBody_ && (!trigger_ || !rigidBody_->isKinematic())) {
        body_ = rigidBody_->body_;
        frame = poseOf(rigidBody_->object());
    } else {
        b2BodyDef def;
        def.type = trigger_ ? b2_dynamicBody : b2_staticBody;
        def.position = plane::toB2(self.p);
        def.angle = self.angle;
        // No gravity and no rotation, so that a trigger's dynamic body does not fall or turn away
        // from its object.
        def.gravityScale = 0.0f;
        def.fixedRotation = true;
        // A set ownBody_ means this collider must destroy the body; otherwise body_ is borrowed.
        // rigidBody_ may still be set beside it, for a trigger below a kinematic body.
        ownBody_ = w.CreateBody(&def);
        body_ = ownBody_;
        frame.scale = self.scale;
    }
    const float relAngle = self.angle - frame.angle;
    // The object's place as seen from the body. With the object at (3, 2) and the body at (1, 2)
    // turned a quarter turn, the difference (2, 0) becomes (0, -2). With a body of its own, offset
    // and angle are both zero.
    const glm::vec2 offset = rotate(self.p - frame.p, -frame.angle);
    // Remembers the placement and scale baked into the fixtures; shapeKeyChanged() compares
    // against these to decide on a rebuild.
    key_[0] = offset.x;
    key_[1] = offset.y;
    key_[2] = relAngle;
    key_[3] = self.scale.x;
    key_[4] = self.scale.y;
    // The order matters: add the centre, scale, rotate, then shift. With centre (1, 0), scale (2,
    // 1) and no rotation or offset, local (0.5, 0) lands on (3, 0). Box2D shapes have no scale of
    // their own, so it has to go into the points.
    auto toBody = [&](const glm::vec2& local) {
        glm::vec2 q = (local + glm::vec2(center_)) * self.scale;
        return plane::toB2(offset + rotate(q, relAngle));
    };
    // One negative scale flips the winding and so the solid side of an open chain; two negative
    // scales amount to a half turn and flip nothing.
    const bool mirrored = self.scale.x * self.scale.y < 0.0f;

    // Scratch kept between builds: pooled objects (bullets) rebuild their shapes at every reuse.
    static thread_local std::vector<Piece> ps;
    ps.clear();
    pieces(ps);
    b2FixtureDef fd;
    fd.density = 1.0f;
    fd.friction = friction_;
    fd.restitution = bounciness_;
    fd.isSensor = trigger_;
    // Leads from a fixture back to its collider, so no fixture may outlive this object.
    fd.userData.pointer = reinterpret_cast<uintptr_t>(this);
    static thread_local std::vector<b2Vec2> v;
    for (const Piece& piece : ps) {
        if (piece.kind == Piece::Kind::Circle) {
            // Mirroring makes a scale negative, so sizes are taken without sign. With scale (2,
            // -3), axis 0 gives 2, axis 1 gives 3 and any other value the larger, 3.
            float s = piece.radiusAxis == 0   ? std::fabs(self.scale.x)
                      : piece.radiusAxis == 1 ? std::fabs(self.scale.y)
                                              : std::max(std::fabs(self.scale.x), std::fabs(self.scale.y));
            b2CircleShape c;
            c.m_p = toBody(piece.center);
            c.m_radius = piece.radius * s;
            // Written as a negated comparison so that a NaN radius is refused as well.
            if (!(c.m_radius > 0.001f)) {
                refuse("scaled radius " + std::to_string(c.m_radius) + " is too small; piece skipped");
                continue;
            }
            fd.shape = &c;
            // CreateFixture() copies the shape, so the local one may go out of scope afterwards.
            fixtures_.push_back(body_->CreateFixture(&fd));
        } else if (piece.kind == Piece::Kind::Polygon) {
            v.clear();
            for (const auto& p : piece.points) v.push_back(toBody(p));
            bool sliver = false;  // Box2D merges corners closer than its slop and then asserts
            for (std::size_t i = 0; i < v.size(); ++i)
                for (std::size_t j = i + 1; j < v.size(); ++j)
                    if (b2DistanceSquared(v[i], v[j]) < b2_linearSlop * b2_linearSlop) sliver = true;
            if (sliver || v.size() < 3 || v.size() > b2_maxPolygonVertices ||
                std::fabs(signedArea(v)) < 1e-5f) {
                refuse("scaled polygon is degenerate; piece skipped");
                continue;
            }
            b2PolygonShape poly;
            // Set() works out the convex hull itself, so corners that mirroring turned clockwise
            // need no reversing.
            poly.Set(v.data(), static_cast<int32>(v.size()));
            fd.shape = &poly;
            fixtures_.push_back(body_->CreateFixture(&fd));
        } else {
            v.clear();
            for (const auto& p : piece.points) {
                b2Vec2 q = toBody(p);
                // Squared distances: a point within two slops of the last one kept is dropped.
                // Comparing with the kept point, not the previous one, thins out a run of close
                // points without losing the whole run.
                if (!v.empty() && b2DistanceSquared(q, v.back()) <= 4.0f * b2_linearSlop * b2_linearSlop)
                    continue;
                v.push_back(q);
            }
            // CreateLoop() joins the last point to the first by itself, so a closing point that
            // repeats the start must go.
            if (piece.loop && v.size() > 2 &&
                b2DistanceSquared(v.front(), v.back()) <= 4.0f * b2_linearSlop * b2_linearSlop)
                v.pop_back();
            if (v.size() < (piece.loop ? 3u : 2u)) {
                refuse("scaled chain has too few distinct points; piece skipped");
                continue;
            }
            b2ChainShape chain;
            if (piece.loop) {
                // Loops are solid outside: counter-clockwise, so Box2D's right-hand normals face out.
                if (signedArea(v) < 0.0f) std::reverse(v.begin(), v.end());
                chain.CreateLoop(v.data(), static_cast<int32>(v.size()));
            } else {
                // An open chain is walkable on the left of its direction (left to right: a floor).
                // Box2D collides on the right-hand side, so the points go in reversed.
                if (!mirrored) std::reverse(v.begin(), v.end());
                // Ghost points carry the end segments straight on: a chain starting (0, 0), (1, 0)
                // gets prev (-1, 0). This needs the two distinct points ensured above.
                b2Vec2 prev = v[0] + (v[0] - v[1]);
                b2Vec2 next = v.back() + (v.back() - v[v.size() - 2]);
                chain.CreateChain(v.data(), static_cast<int32>(v.size()), prev, next);
            }
            fd.shape = &chain;
            fixtures_.push_back(body_->CreateFixture(&fd));
        }
    }
    // The layer and transform version this shape was built for, so that the next
    // syncFromTransform() does not repeat the work.
    layer_ = object().layer();
    chainVersion_ = object().transform().chainVersion();
    world_->invalidateBounds();
    if (body_ && !ownBody_ && rigidBody_) {
        // New fixtures change the mass of the shared body, and a sleeping body would not react to
        // its new shape.
        rigidBody_->refreshMass();
        body_->SetAwake(true);
    }
}

// Pass true when build() follows at once, as in shapeChanged(), and false when the shape goes for
// good. Destroying a touching fixture makes Box2D report the end of its contacts during the call,
// so beginRebuild() and endRebuild() have to enclose the destruction.
void Collider::teardown(bool keepContacts) {
    if (!world_) return;
    if (world_->locked()) {
        // No virtual call here: the destructor comes this way.
        Log::error("Collider on \"" + object().name() + "\": shape not removed during the world step");
        return;
    }
    ContactRouter& router = world_->router();
    if (keepContacts) router.beginRebuild();
    b2World& w = world_->box2d();
    if (ownBody_) {
        // Destroying a body destroys its fixtures too; on a borrowed body only this collider's own
        // are removed.
        w.DestroyBody(ownBody_);
    } else if (body_) {
        for (b2Fixture* f : fixtures_) body_->DestroyFixture(f);
    }
    if (keepContacts)
        router.endRebuild();
    else
        router.dropWaiting(*this);
    fixtures_.clear();
    // Saved before the pointers are cleared, because the mass can be refreshed only once the
    // fixtures are gone. A collider with its own body added nothing to the rigid body's mass.
    RigidBody* rb = ownBody_ ? nullptr : rigidBody_;
    ownBody_ = nullptr;
    body_ = nullptr;
    rigidBody_ = nullptr;
    if (rb && rb->body_) rb->refreshMass();
    router.flush();
}

bool Collider::shapeKeyChanged() {
    PlanePose self = poseOf(object());
    if (!plane::finite(self.p) || !plane::finite(self.angle) || !plane::finite(self.scale))
        return false;  // refused by the body
    // Picks the same frame as build(). With its own body the offset stays zero, so moving or
    // turning the object needs no rebuild, only a change of scale does.
    PlanePose frame = ownBody_ || !rigidBody_ ? self : poseOf(rigidBody_->object());
    glm::vec2 offset = rotate(self.p - frame.p, -frame.angle);
    float k[5] = {offset.x, offset.y, plane::wrapAngle(self.angle - frame.angle), self.scale.x, self.scale.y};
    constexpr float kEps = 1e-4f;
    auto near = [&](int i, float v) { return std::fabs(key_[i] - v) < kEps; };
    // Angles are compared by their wrapped difference, so 3.1415 and -3.1415 count as equal
    // instead of a full turn apart.
    bool same =
        near(0, k[0]) && near(1, k[1]) && std::fabs(plane::wrapAngle(key_[2] - k[2])) < kEps && near(4, k[4]);
    if (same && near(3, k[3])) return false;
    // Facing the other way (scale x negated) changes nothing for a shape that is its own mirror image.
    if (same && mirrorSymmetric() && near(3, -k[3])) return false;
    return true;
}

void Collider::syncFromTransform() {
    if (!body_) return;
    // Checked before the version test, whose early return would otherwise skip a layer change on
    // an object that has not moved. Refilter() makes Box2D judge existing contacts by the new
    // layer.
    if (object().layer() != layer_) {
        layer_ = object().layer();
        for (b2Fixture* f : fixtures_) f->Refilter();
    }
    unsigned v = object().transform().chainVersion();
    if (v == chainVersion_) return;
    chainVersion_ = v;
    // Only an own body is moved here; fixtures on a rigid body travel with that body.
    if (ownBody_) {
        PlanePose self = poseOf(object());
        if (!plane::finite(self.p) || !plane::finite(self.angle)) {
            refuse("position is not finite; the shape stays where it was");
            return;
        }
        const b2Vec2& at = ownBody_->GetPosition();
        if (std::fabs(at.x - self.p.x) > 1e-6f || std::fabs(at.y - self.p.y) > 1e-6f ||
            std::fabs(plane::wrapAngle(ownBody_->GetAngle() - self.angle)) > 1e-6f) {
            ownBody_->SetTransform(plane::toB2(self.p), self.angle);
            ownBody_->SetAwake(true);
            // Bodies resting on this one may be asleep and would hang in place after it moved
            // away, so each neighbour is woken.
            for (b2ContactEdge* e = ownBody_->GetContactList(); e; e = e->next) e->other->SetAwake(true);
        }
    }
    if (shapeKeyChanged()) {
        teardown(true);
        build();
    }
}

// World-space box around all fixtures. Without fixtures both corners are (0, 0), which looks the
// same as a point at the origin.
void Collider::bounds(glm::vec2& min, glm::vec2& max) const {
    min = max = glm::vec2(0.0f);
    bool any = false;
    for (b2Fixture* f : fixtures_) {
        // A chain has one child per segment and its box must be asked for segment by segment;
        // circles and polygons have a single child.
        for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), i);
            // The first box replaces the zeros. Merging with them would pull the origin in: a
            // shape from (5, 5) to (6, 6) would report a minimum of (0, 0).
            if (!any) {
                min = plane::toGlm(box.lowerBound);
                max = plane::toGlm(box.upperBound);
                any = true;
            } else {
                min = glm::min(min, plane::toGlm(box.lowerBound));
                max = glm::max(max, plane::toGlm(box.upperBound));
            }
        }
    }
}

}  // namespace engine
