// SPDX-License-Identifier: MIT
#pragma once

#include <box2d/b2_world_callbacks.h>

#include <glm/glm.hpp>
#include <vector>

namespace engine {

class Collider;
class CollisionMatrix;

/// Turns Box2D's per-fixture contacts into the engine's per-collider moments. A pair of colliders
/// touches while any of their fixtures touch (a capsule has three, a chain one per edge); enter and
/// exit are raised once per pair. Box2D reports during the world step, when the world may not be
/// changed, so moments are queued and delivered after the step (or at once, when a collider is
/// removed outside a step), in the order they happened: for each, the first collider's object, then
/// the other's. Trigger stays follow, in the order the pairs began.
///
/// While a rebuild is marked (a collider rebuilt or a body switched between dynamic and kinematic),
/// pairs that lose their last fixture contact wait one step: if they touch again nothing is raised.
/// A solid pair that loses its last contact during a step parts only after one more step apart.
class ContactRouter : public b2ContactListener, public b2ContactFilter {
  public:
    explicit ContactRouter(const CollisionMatrix& layers) : layers_(layers) {}

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

    void setLocked(bool locked) { locked_ = locked; }
    /// Before a world step of `dt` seconds.
    void beforeStep(float dt);
    void beginRebuild() { ++rebuild_; }
    void endRebuild() { --rebuild_; }
    /// After a world step: ends waiting pairs that did not touch again, delivers the queue, then stays.
    void afterStep();
    /// Delivers queued moments now unless a step or a delivery is under way.
    void flush();
    /// Ends every waiting pair of `c` now (it is going away for good).
    void dropWaiting(const Collider& c);
    int pairCount() const;
    long long stepCount() const { return step_; }

  private:
    struct Pair {
        Collider* a = nullptr;
        Collider* b = nullptr;
        int fixtureContacts = 0;
        long long beganStep = 0;
        glm::vec2 point{0.0f}, normal{0.0f};  // last known, normal from a towards b
        bool trigger = false;
        bool oneWay = false;    // raised only once the one-way platform holds it
        bool reported = false;  // enter raised, so an exit is owed
        bool waiting = false;
        int waitSteps = 0;  // steps left for a waiting pair to touch again
        bool dead = false;
    };
    enum class Kind { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit };
    struct Event {
        Kind kind;
        Collider* a;
        Collider* b;
        glm::vec2 point, normal;  // normal from a towards b
        glm::vec2 velA, velB;
    };

    Pair* find(const Collider* a, const Collider* b);
    void queue(Kind kind, Pair& p);
    void end(Pair& p);
    void deliver(const Event& e);
    static bool oneWayHolds(b2Contact* contact, bool aIsPlatform, float dt);
    void compact();

    const CollisionMatrix& layers_;
    std::vector<Pair> pairs_;
    std::vector<Event> events_;
    int rebuild_ = 0;
    bool locked_ = false;
    bool delivering_ = false;
    long long step_ = 0;
    float dt_ = 0.02f;
};

}  // namespace engine
