// SPDX-License-Identifier: MIT
// Ray casts, overlap tests and the debug view of PhysicsWorld.
#include <box2d/b2_body.h>
#include <box2d/b2_chain_shape.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/plane_math.h"

namespace engine {

namespace {

// Answers questions about the Box2D world and draws it as lines, without moving any body. A
// fixture's user data points to its Collider, which is how Box2D's answers become engine objects
// and how layers are read for filtering. Ray casts keep the closest accepted fixture through one
// callback, and overlap tests gather colliders through another after a coarse box query. Rays
// without a length limit borrow one from cached world bounds, and rays cast while debug recording
// is on are kept for debugLines to draw.
Collider* colliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

// A fixture with no collider behind it is refused, so callers may use colliderOf without a check
// once this has returned true. The layer is checked before the shift, since shifting by a negative
// count or by 32 or more is undefined. Layer 3 with mask 8 passes, as 8 >> 3 is 1; with mask 4 it
// gives 0 and fails.
bool accepts(const b2Fixture* f, std::uint32_t mask, bool triggers) {
    if (f->IsSensor() && !triggers) return false;
    const Collider* c = colliderOf(f);
    if (!c) return false;
    int layer = c->object().layer();
    return CollisionMatrix::valid(layer) && ((mask >> layer) & 1u);
}

// Box2D reports every fixture on the ray and ignores filters: sensors and masked layers are
// skipped here, and the closest accepted hit clips the ray.
class ClosestRay : public b2RayCastCallback {
  public:
    ClosestRay(std::uint32_t mask, bool triggers) : mask_(mask), triggers_(triggers) {}
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        // -1 tells Box2D to pass over this fixture and leave the ray at its present length.
        if (!accepts(f, mask_, triggers_)) return -1.0f;
        fixture = f;
        this->point = point;
        this->normal = normal;
        this->fraction = fraction;
        // Returning the fraction shortens the ray to this hit, so whatever is reported later lies
        // no farther and may overwrite the fields. With hits at 0.8 and then 0.3, the second one
        // stays.
        return fraction;
    }
    b2Fixture* fixture = nullptr;
    b2Vec2 point{0, 0}, normal{0, 0};
    float fraction = 1.0f;

  private:
    std::uint32_t mask_;
    bool triggers_;
};

// Box2D finds candidates by their bounding boxes, so each one still needs an exact shape test
// here. Every return is true because false would end the query at that fixture.
class Overlap : public b2QueryCallback {
  public:
    Overlap(const b2Shape& shape, const b2Transform& xf, std::uint32_t mask, bool triggers,
            std::vector<Collider*>& out)
        : shape_(shape), xf_(xf), mask_(mask), triggers_(triggers), out_(out), start_(out.size()) {}
    bool ReportFixture(b2Fixture* f) override {
        if (!accepts(f, mask_, triggers_)) return true;
        Collider* c = colliderOf(f);
        // A collider made of several fixtures, or a chain with several boxes, can be reported more
        // than once. The search starts at start_, so colliders a caller had in the list before
        // this query do not count as duplicates.
        if (std::find(out_.begin() + static_cast<long>(start_), out_.end(), c) != out_.end()) return true;
        for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            // Child 0 is enough for the query shape: boxes and circles have a single child, while
            // a chain in the world has one per segment.
            if (b2TestOverlap(&shape_, 0, f->GetShape(), i, xf_, f->GetBody()->GetTransform())) {
                out_.push_back(c);
                break;
            }
        }
        return true;
    }

  private:
    const b2Shape& shape_;
    b2Transform xf_;
    std::uint32_t mask_;
    bool triggers_;
    std::vector<Collider*>& out_;
    std::size_t start_;
};

int queryShape(b2World& w, const b2Shape& shape, const b2Transform& xf, std::uint32_t mask, bool triggers,
               std::vector<Collider*>& out) {
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    std::size_t before = out.size();
    Overlap cb(shape, xf, mask, triggers, out);
    w.QueryAABB(&cb, box);
    // The list may arrive with entries, so its growth is returned: from 2 to 5 entries gives 3.
    return static_cast<int>(out.size() - before);
}

}  // namespace

float PhysicsWorld::worldExtent(const glm::vec2& from) const {
    // The farthest corner of everything in the world: a ray longer than that meets nothing more.
    // The bounds are gathered once per step (or after shapes change), not once per ray.
    if (!boundsValid_) {
        bool any = false;
        for (const b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) {
            for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
                for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
                    const b2AABB& box = f->GetAABB(i);
                    glm::vec2 lo = plane::toGlm(box.lowerBound), hi = plane::toGlm(box.upperBound);
                    boundsMin_ = any ? glm::min(boundsMin_, lo) : lo;
                    boundsMax_ = any ? glm::max(boundsMax_, hi) : hi;
                    any = true;
                }
            }
        }
        if (!any) boundsMin_ = boundsMax_ = glm::vec2(0.0f);
        boundsValid_ = true;
    }
    // On each axis the larger distance to the two sides counts. From (0, 5) with bounds (-10, 0)
    // to (30, 20) this gives (30, 15), a length of about 33.5. The extra 1 keeps the ray longer
    // than zero even in an empty world seen from the origin.
    glm::vec2 far = glm::max(glm::abs(boundsMin_ - from), glm::abs(boundsMax_ - from));
    return glm::length(far) + 1.0f;
}

bool PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                           float maxDistance, std::uint32_t layerMask, bool hitTriggers) const {
    // Cleared first, so that a refused ray or a miss leaves no older hit behind.
    hit = RaycastHit{};
    glm::vec2 o(origin), d(direction);
    float len = glm::length(d);
    // The length test is negated so that NaN fails it too. Only x and y of the direction count:
    // (0, 0, 1) has no length in the plane and is refused.
    if (!plane::finite(o) || !plane::finite(d) || !(len > 1e-6f) || std::isnan(maxDistance) ||
        maxDistance <= 0.0f) {
        Log::error("PhysicsWorld: ray from " + plane::text(origin) + " along " + plane::text(direction) +
                   " refused (not finite, no direction or no length)");
        return false;
    }
    d /= len;
    float reach = std::isinf(maxDistance) ? worldExtent(o) : maxDistance;
    glm::vec2 end = o + d * reach;
    ClosestRay cb(layerMask, hitTriggers);
    world_->RayCast(&cb, plane::toB2(o), plane::toB2(end));
    if (!cb.fixture) {
        if (debugRecording_) recordRay(o, end, false, glm::vec2(0.0f));
        return false;
    }
    hit.collider = colliderOf(cb.fixture);
    hit.point = plane::toGlm3(cb.point);
    hit.normal = plane::toGlm3(cb.normal);
    // The direction was made a unit vector, so this is a distance in world units: 0.2 of a reach
    // of 50 is 10.
    hit.distance = cb.fraction * reach;
    if (debugRecording_) recordRay(o, plane::toGlm(cb.point), true, plane::toGlm(cb.normal));
    return true;
}

int PhysicsWorld::overlapBox(const glm::vec3& center, const glm::vec2& half, float angleDegrees,
                             std::vector<Collider*>& out, std::uint32_t mask, bool triggers) const {
    if (!plane::finite(center) || !plane::finite(half) || !plane::finite(angleDegrees) || half.x <= 0.0f ||
        half.y <= 0.0f) {
        Log::error("PhysicsWorld: overlap box at " + plane::text(center) + " size " + plane::text(half) +
                   " refused");
        return 0;
    }
    b2PolygonShape box;
    // SetAsBox takes half sizes, so (2, 1) covers 4 by 2 units.
    box.SetAsBox(half.x, half.y);
    b2Transform xf(plane::toB2(center), b2Rot(glm::radians(angleDegrees)));
    return queryShape(*world_, box, xf, mask, triggers, out);
}

int PhysicsWorld::overlapCircle(const glm::vec3& center, float radius, std::vector<Collider*>& out,
                                std::uint32_t mask, bool triggers) const {
    if (!plane::finite(center) || !plane::finite(radius) || radius <= 0.0f) {
        Log::error("PhysicsWorld: overlap circle at " + plane::text(center) + " radius " +
                   std::to_string(radius) + " refused");
        return 0;
    }
    b2CircleShape c;
    c.m_radius = radius;
    b2Transform xf(plane::toB2(center), b2Rot(0.0f));
    return queryShape(*world_, c, xf, mask, triggers, out);
}

void PhysicsWorld::recordRay(const glm::vec2& from, const glm::vec2& to, bool hit,
                             const glm::vec2& normal) const {
    Ray r{from, to, normal, hit};
    // A ring of kRaysKept entries: rayNext_ also moves while the list fills, so after 64 rays it
    // is back at 0 and the 65th replaces the oldest.
    if (rays_.size() < kRaysKept)
        rays_.push_back(r);
    else
        rays_[rayNext_] = r;
    rayNext_ = (rayNext_ + 1) % kRaysKept;
}

void PhysicsWorld::debugLines(std::vector<DebugLine>& out) const {
    const glm::vec4 kStatic(0.6f, 0.6f, 0.6f, 1.0f), kDynamic(0.3f, 0.9f, 0.3f, 1.0f),
        kKinematic(0.3f, 0.6f, 1.0f, 1.0f), kTrigger(1.0f, 0.85f, 0.2f, 1.0f),
        kAsleep(0.3f, 0.5f, 0.3f, 1.0f), kContact(1.0f, 0.2f, 0.2f, 1.0f), kRayMiss(0.8f, 0.8f, 1.0f, 1.0f),
        kRayHit(1.0f, 0.4f, 1.0f, 1.0f);
    auto line = [&](const b2Vec2& a, const b2Vec2& b, const glm::vec4& c) {
        out.push_back(DebugLine{plane::toGlm3(a), plane::toGlm3(b), c});
    };
    for (const b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) {
        const b2Transform& xf = b->GetTransform();
        for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            // The order decides: a sensor has the trigger colour whatever its body type, and sleep
            // shows for dynamic bodies alone.
            glm::vec4 col = f->IsSensor()                      ? kTrigger
                            : b->GetType() == b2_staticBody    ? kStatic
                            : b->GetType() == b2_kinematicBody ? kKinematic
                            : b->IsAwake()                     ? kDynamic
                                                               : kAsleep;
            const b2Shape* s = f->GetShape();
            switch (s->GetType()) {
                case b2Shape::e_circle: {
                    auto* c = static_cast<const b2CircleShape*>(s);
                    b2Vec2 center = b2Mul(xf, c->m_p);
                    constexpr int kSegments = 16;
                    for (int i = 0; i < kSegments; ++i) {
                        float a0 = 6.2831853f * i / kSegments, a1 = 6.2831853f * (i + 1) / kSegments;
                        line(center + c->m_radius * b2Vec2(std::cos(a0), std::sin(a0)),
                             center + c->m_radius * b2Vec2(std::cos(a1), std::sin(a1)), col);
                    }
                    break;
                }
                case b2Shape::e_polygon: {
                    auto* p = static_cast<const b2PolygonShape*>(s);
                    for (int i = 0; i < p->m_count; ++i)
                        line(b2Mul(xf, p->m_vertices[i]), b2Mul(xf, p->m_vertices[(i + 1) % p->m_count]),
                             col);
                    break;
                }
                case b2Shape::e_edge: {
                    auto* e = static_cast<const b2EdgeShape*>(s);
                    line(b2Mul(xf, e->m_vertex1), b2Mul(xf, e->m_vertex2), col);
                    break;
                }
                case b2Shape::e_chain: {
                    auto* ch = static_cast<const b2ChainShape*>(s);
                    // No wrap here: an open chain must not be closed, and Box2D stores a looped
                    // one with its first vertex repeated at the end.
                    for (int i = 0; i + 1 < ch->m_count; ++i)
                        line(b2Mul(xf, ch->m_vertices[i]), b2Mul(xf, ch->m_vertices[i + 1]), col);
                    break;
                }
                default:
                    break;
            }
        }
    }
    for (const b2Contact* c = world_->GetContactList(); c; c = c->GetNext()) {
        // Sensor contacts touch but carry no manifold points, so they are left out here along with
        // pairs whose boxes overlap without their shapes meeting.
        if (!c->IsTouching() || !c->IsEnabled() || c->GetManifold()->pointCount == 0) continue;
        b2WorldManifold wm;
        c->GetWorldManifold(&wm);
        for (int i = 0; i < c->GetManifold()->pointCount; ++i)
            line(wm.points[i], wm.points[i] + 0.3f * wm.normal, kContact);
    }
    for (const Ray& r : rays_) {
        out.push_back(DebugLine{glm::vec3(r.from, 0.0f), glm::vec3(r.to, 0.0f), r.hit ? kRayHit : kRayMiss});
        if (r.hit)
            out.push_back(
                DebugLine{glm::vec3(r.to, 0.0f), glm::vec3(r.to + 0.25f * r.normal, 0.0f), kRayHit});
    }
}

}  // namespace engine
