// SPDX-License-Identifier: MIT
#include "engine/physics/physics_world.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_router.h"
#include "engine/physics/plane_math.h"
#include "engine/physics/rigid_body.h"

namespace engine {

// Owns the Box2D world and keeps the lists of bodies, colliders and step listeners that take part
// in it. A fixed step pulls scene changes into Box2D, advances it between the two listener calls,
// writes the poses back and lets the contact router finish; the render phase samples the
// transforms instead. The lists hold plain pointers, and each pass runs in the order of entry.
PhysicsWorld::PhysicsWorld(const CollisionMatrix& matrix)
    : layers_(matrix),
      world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))),
      router_(std::make_unique<ContactRouter>(layers_)) {
    world_->SetContactListener(router_.get());
    world_->SetContactFilter(router_.get());
    world_->SetContinuousPhysics(true);
    bodies_.reserve(256);
    colliders_.reserve(1024);
}

PhysicsWorld::~PhysicsWorld() {
    // The world goes before the router it reports to; no moments are raised any more.
    world_->SetContactListener(nullptr);
    // Members die in reverse order of declaration, which would take router_ before world_, so the
    // world is released by hand while the router still exists.
    world_.reset();
}

void PhysicsWorld::step(Phase phase, Engine& engine) {
    if (phase == Phase::FixedStep)
        simulate(static_cast<float>(Time::kFixedStep));
    else if (phase == Phase::Render)  // after every move of the frame
        for (std::size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->sampleTransform(engine.time().time());
}

void PhysicsWorld::simulate(float dt) {
    router_->beforeStep(dt);
    invalidateBounds();
    // Index loops throughout: a collider rebuilt here does not change the lists, but listeners may.
    for (std::size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->syncFromTransform(dt);
    for (std::size_t i = 0; i < colliders_.size(); ++i) colliders_[i]->syncFromTransform();
    for (std::size_t i = 0; i < listeners_.size(); ++i) listeners_[i]->beforePhysicsStep(dt);
    router_->setLocked(true);
    // 8 velocity and 3 position iterations. Box2D is locked for the length of this call, so
    // contact callbacks must not create or destroy bodies or fixtures.
    world_->Step(dt, 8, 3);
    router_->setLocked(false);
    for (std::size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->writeBack();
    for (std::size_t i = 0; i < listeners_.size(); ++i) listeners_[i]->afterPhysicsStep(dt);
    router_->afterStep();
}

glm::vec2 PhysicsWorld::gravity() const {
    return plane::toGlm(world_->GetGravity());
}

void PhysicsWorld::setGravity(const glm::vec2& g) {
    // A NaN or infinity would spread into body velocities and from there into poses, so the old
    // value stays.
    if (!plane::finite(g)) {
        Log::error("PhysicsWorld: gravity " + plane::text(g) + " is not finite; kept");
        return;
    }
    world_->SetGravity(plane::toB2(g));
}

void PhysicsWorld::add(RigidBody& rb) {
    // Adding twice changes nothing, so no body is synced or written back twice in a step.
    if (std::find(bodies_.begin(), bodies_.end(), &rb) == bodies_.end()) bodies_.push_back(&rb);
}
void PhysicsWorld::remove(RigidBody& rb) {
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &rb), bodies_.end());
}
void PhysicsWorld::add(Collider& c) {
    if (std::find(colliders_.begin(), colliders_.end(), &c) == colliders_.end()) colliders_.push_back(&c);
}
void PhysicsWorld::remove(Collider& c) {
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &c), colliders_.end());
}

void PhysicsWorld::addStepListener(StepListener& l) {
    if (std::find(listeners_.begin(), listeners_.end(), &l) == listeners_.end()) listeners_.push_back(&l);
}
void PhysicsWorld::removeStepListener(StepListener& l) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), &l), listeners_.end());
}

void PhysicsWorld::rebindColliders() {
    router_->beginRebuild();
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        Collider& c = *colliders_[i];
        if (!c.isActiveAndEnabled()) continue;
        RigidBody* want = nullptr;
        // The search starts at the collider's own object and stops at the nearest usable body; a
        // disabled rigid body, or one with no Box2D body, is passed over and the walk goes on to
        // the parent.
        for (const Transform* t = &c.object().transform(); t && !want; t = t->parent())
            if (RigidBody* rb = t->object().getComponent<RigidBody>())
                if (rb->isActiveAndEnabled() && rb->box2dBody()) want = rb;
        bool onOwn = c.ownsBody();
        // A collider stands on a body of its own when no rigid body carries it, and also when it
        // is a trigger under a kinematic one.
        bool wantOwn = !want || (c.isTrigger() && want->isKinematic());
        // Nothing to do when carrier and ownership still match, unless fixtures are left with no
        // body to hold them.
        if (want == c.rigidBody_ && onOwn == wantOwn && (c.body_ || c.fixtures_.empty())) continue;
        c.teardown(true);
        c.build();
    }
    router_->endRebuild();
}

bool PhysicsWorld::locked() const {
    return world_->IsLocked();
}

int PhysicsWorld::bodyCount() const {
    return world_->GetBodyCount();
}
int PhysicsWorld::contactPairCount() const {
    return router_->pairCount();
}
long long PhysicsWorld::stepCount() const {
    return router_->stepCount();
}

}  // namespace engine
