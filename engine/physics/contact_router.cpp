// SPDX-License-Identifier: MIT
#include "engine/physics/contact_router.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>

#include "engine/core/contact.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision_matrix.h"
#include "engine/physics/plane_math.h"
#include "engine/physics/rigid_body.h"

namespace engine {

namespace {

Collider* colliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

glm::vec2 velocityOf(Collider* c) {
    RigidBody* rb = c ? c->attachedRigidBody() : nullptr;
    return rb ? glm::vec2(rb->velocity()) : glm::vec2(0.0f);
}

/// Calls f on every live component of the collider's object, then of its body's object. An
/// object being deactivated or destroyed hears nothing, even before its components are disabled.
template <class F>
void forEachReceiver(Collider& c, F&& f) {
    Object* objects[2] = {&c.object(), nullptr};
    if (RigidBody* rb = c.attachedRigidBody())
        if (&rb->object() != &c.object()) objects[1] = &rb->object();
    for (Object* o : objects) {
        if (!o) continue;
        // Index loop: a hook may add components.
        for (std::size_t i = 0; i < o->components().size(); ++i) {
            Component* comp = o->components()[i].get();
            if (comp->isActiveAndEnabled() && o->activeInHierarchy()) f(*comp);
        }
    }
}

float bottomOf(const std::vector<b2Fixture*>& fixtures) {
    float y = 1e30f;
    for (b2Fixture* f : fixtures) {
        const b2Shape* s = f->GetShape();
        for (int i = 0; i < s->GetChildCount(); ++i) {
            b2AABB box;
            s->ComputeAABB(&box, f->GetBody()->GetTransform(), i);
            y = std::min(y, box.lowerBound.y);
        }
    }
    return y;
}

}  // namespace

bool ContactRouter::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    Collider* a = colliderOf(fa);
    Collider* b = colliderOf(fb);
    if (!a || !b || a == b) return false;
    RigidBody* ra = a->rigidBody_;
    RigidBody* rb = b->rigidBody_;
    // Contacts need a body on one side (static pieces never meet each other), and the colliders of
    // one body never meet each other.
    if (ra == nullptr && rb == nullptr) return false;
    if (ra == rb) return false;
    return layers_.collides(a->layer_, b->layer_);
}

ContactRouter::Pair* ContactRouter::find(const Collider* a, const Collider* b) {
    for (auto& p : pairs_)
        if (!p.dead && ((p.a == a && p.b == b) || (p.a == b && p.b == a))) return &p;
    return nullptr;
}

void ContactRouter::BeginContact(b2Contact* contact) {
    Collider* a = colliderOf(contact->GetFixtureA());
    Collider* b = colliderOf(contact->GetFixtureB());
    if (Pair* p = find(a, b)) {
        ++p->fixtureContacts;
        p->waiting = false;
        return;
    }
    Pair p;
    p.a = a;
    p.b = b;
    p.fixtureContacts = 1;
    p.beganStep = step_;
    p.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    p.oneWay = !p.trigger && (a->oneWay() || b->oneWay());
    if (!p.trigger && contact->GetManifold()->pointCount > 0) {
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        p.point = plane::toGlm(wm.points[0]);
        p.normal = plane::toGlm(wm.normal);
    } else {
        p.point = 0.5f * (plane::toGlm(contact->GetFixtureA()->GetBody()->GetPosition()) +
                          plane::toGlm(contact->GetFixtureB()->GetBody()->GetPosition()));
    }
    if (!p.oneWay) {
        p.reported = true;
        pairs_.push_back(p);
        queue(p.trigger ? Kind::TriggerEnter : Kind::CollisionEnter, pairs_.back());
    } else {
        pairs_.push_back(p);
    }
}

void ContactRouter::EndContact(b2Contact* contact) {
    Pair* p = find(colliderOf(contact->GetFixtureA()), colliderOf(contact->GetFixtureB()));
    if (!p) return;
    if (--p->fixtureContacts > 0) return;
    if (rebuild_ > 0) {
        // Box2D finds the new contacts of a rebuilt body at the end of the next step and touches
        // them in the step after: wait two steps.
        p->waiting = true;
        p->waitSteps = 2;
        return;
    }
    if (locked_) {
        // A body pressed against a moving kinematic one is pushed clear and meets it again, ending
        // and beginning the touch within a step or across one: a solid pair parts only after a
        // whole step apart, so that one long touch is not a hit per step.
        p->waiting = true;
        p->waitSteps = p->trigger ? 1 : 2;
        return;
    }
    end(*p);
}

bool ContactRouter::oneWayHolds(b2Contact* contact, bool aIsPlatform, float dt) {
    b2Fixture* platform = aIsPlatform ? contact->GetFixtureA() : contact->GetFixtureB();
    b2Fixture* otherFixture = aIsPlatform ? contact->GetFixtureB() : contact->GetFixtureA();
    Collider* other = colliderOf(otherFixture);
    b2AABB top;
    float platformTop = -1e30f;
    for (int i = 0; i < platform->GetShape()->GetChildCount(); ++i) {
        platform->GetShape()->ComputeAABB(&top, platform->GetBody()->GetTransform(), i);
        platformTop = std::max(platformTop, top.upperBound.y);
    }
    // Judge by where the other's lowest point was one step ago, so that a fast fall still lands;
    // what still moves up is on its way through.
    float vy = otherFixture->GetBody()->GetLinearVelocity().y - platform->GetBody()->GetLinearVelocity().y;
    if (vy > 0.5f) return false;
    float bottom = bottomOf(other->fixtures_) - std::min(vy, 0.0f) * dt;
    constexpr float kTolerance = 0.05f;
    return bottom + kTolerance >= platformTop;
}

void ContactRouter::PreSolve(b2Contact* contact, const b2Manifold*) {
    Collider* a = colliderOf(contact->GetFixtureA());
    Collider* b = colliderOf(contact->GetFixtureB());
    if (!a->oneWay() && !b->oneWay()) return;
    Pair* p = find(a, b);
    if (!p || p->trigger) return;
    if (p->reported) return;  // once held, held until the touch ends
    bool aPlatform = a->oneWay();
    bool holds = oneWayHolds(contact, aPlatform, dt_);
    if (!holds && b->oneWay() && aPlatform) holds = oneWayHolds(contact, false, dt_);
    if (!holds) {
        contact->SetEnabled(false);
        return;
    }
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    p->point = plane::toGlm(wm.points[0]);
    p->normal = plane::toGlm(wm.normal);
    if (p->a != a) p->normal = -p->normal;
    p->reported = true;
    queue(Kind::CollisionEnter, *p);
}

void ContactRouter::queue(Kind kind, Pair& p) {
    events_.push_back(Event{kind, p.a, p.b, p.point, p.normal, velocityOf(p.a), velocityOf(p.b)});
}

void ContactRouter::end(Pair& p) {
    if (p.reported) queue(p.trigger ? Kind::TriggerExit : Kind::CollisionExit, p);
    p.dead = true;
    p.reported = false;
}

void ContactRouter::dropWaiting(const Collider& c) {
    for (auto& p : pairs_)
        if (!p.dead && p.waiting && p.fixtureContacts == 0 && (p.a == &c || p.b == &c)) end(p);
}

void ContactRouter::deliver(const Event& e) {
    switch (e.kind) {
        case Kind::TriggerEnter:
            forEachReceiver(*e.a, [&](Component& c) { c.onTriggerEnter(*e.b); });
            forEachReceiver(*e.b, [&](Component& c) { c.onTriggerEnter(*e.a); });
            break;
        case Kind::TriggerExit:
            forEachReceiver(*e.a, [&](Component& c) { c.onTriggerExit(*e.b); });
            forEachReceiver(*e.b, [&](Component& c) { c.onTriggerExit(*e.a); });
            break;
        case Kind::CollisionEnter:
        case Kind::CollisionExit: {
            const bool enter = e.kind == Kind::CollisionEnter;
            Collision forA{e.b, &e.b->object(), glm::vec3(e.point, 0.0f), glm::vec3(-e.normal, 0.0f),
                           glm::vec3(e.velA - e.velB, 0.0f)};
            Collision forB{e.a, &e.a->object(), glm::vec3(e.point, 0.0f), glm::vec3(e.normal, 0.0f),
                           glm::vec3(e.velB - e.velA, 0.0f)};
            forEachReceiver(
                *e.a, [&](Component& c) { enter ? c.onCollisionEnter(forA) : c.onCollisionExit(forA); });
            forEachReceiver(
                *e.b, [&](Component& c) { enter ? c.onCollisionEnter(forB) : c.onCollisionExit(forB); });
            break;
        }
    }
}

void ContactRouter::flush() {
    if (locked_ || delivering_) return;
    delivering_ = true;
    // Index loop: hooks may remove colliders, which queues more exits behind.
    for (std::size_t i = 0; i < events_.size(); ++i) {
        Event e = events_[i];
        deliver(e);
    }
    events_.clear();
    delivering_ = false;
}

void ContactRouter::beforeStep(float dt) {
    dt_ = dt;
    ++step_;
    compact();
}

void ContactRouter::afterStep() {
    for (auto& p : pairs_)
        if (!p.dead && p.waiting && p.fixtureContacts == 0 && --p.waitSteps <= 0) end(p);
    flush();
    delivering_ = true;
    for (std::size_t i = 0; i < pairs_.size(); ++i) {
        if (pairs_[i].dead || !pairs_[i].trigger || pairs_[i].waiting || pairs_[i].beganStep == step_)
            continue;
        Collider* a = pairs_[i].a;
        Collider* b = pairs_[i].b;
        forEachReceiver(*a, [&](Component& c) {
            if (!pairs_[i].dead) c.onTriggerStay(*b);
        });
        forEachReceiver(*b, [&](Component& c) {
            if (!pairs_[i].dead) c.onTriggerStay(*a);
        });
    }
    delivering_ = false;
    flush();  // exits raised by the stay hooks
}

void ContactRouter::compact() {
    if (delivering_) return;
    pairs_.erase(std::remove_if(pairs_.begin(), pairs_.end(), [](const Pair& p) { return p.dead; }),
                 pairs_.end());
}

int ContactRouter::pairCount() const {
    int n = 0;
    for (const auto& p : pairs_)
        if (!p.dead && (p.reported || p.waiting)) ++n;
    return n;
}

}  // namespace engine
