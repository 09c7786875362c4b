// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/physics/collision_matrix.h"
#include "engine/physics/debug_line.h"
#include "engine/physics/raycast_hit.h"

class b2World;

namespace engine {

class Collider;
class ContactRouter;
class RigidBody;

/// The game's physics: a Box2D world in the x–y plane, stepped once per fixed step (0.02 s) in the
/// FixedStep phase, after every onFixedUpdate of that step. One step:
///   1. bodies and colliders pick up what moved with the scene (kinematic bodies follow their
///      objects, objects moved by code or carried by a moving parent, layer and shape changes);
///   2. step listeners run (movement controllers set their velocities);
///   3. the world steps;  4. dynamic bodies write their poses back;  5. step listeners run again;
///   6. trigger and collision moments are delivered (see ContactRouter).
class PhysicsWorld : public EngineSystem {
  public:
    /// Code that drives bodies itself (a character controller) and must see the world between
    /// the scene's moves and the step, and right after the step.
    class StepListener {
      public:
        virtual ~StepListener() = default;
        /// After kinematic bodies took their velocities for this step, before the world step.
        virtual void beforePhysicsStep(float dt) { (void)dt; }
        /// After the world step and the write-back, before contact moments are delivered.
        virtual void afterPhysicsStep(float dt) { (void)dt; }
    };

    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    /// `matrix` says which layers meet; by default every layer meets every other.
    explicit PhysicsWorld(const CollisionMatrix& matrix = {});
    ~PhysicsWorld() override;

    void step(Phase phase, Engine& engine) override;
    /// One world step of `dt` seconds with everything above (tests and benchmarks call it directly).
    void simulate(float dt);

    glm::vec2 gravity() const;
    void setGravity(const glm::vec2& g);
    CollisionMatrix& collisionMatrix() { return layers_; }
    const CollisionMatrix& collisionMatrix() const { return layers_; }

    /// The first collider a ray meets, on the layers of `layerMask`; triggers only when asked.
    /// `maxDistance` may be kUnlimited. Returns false when nothing is hit (or the ray is invalid).
    bool raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                 float maxDistance = kUnlimited, std::uint32_t layerMask = CollisionMatrix::kAll,
                 bool hitTriggers = false) const;
    /// Colliders overlapping a box (half extents, rotated `angleDegrees` about z) or a circle,
    /// each once, appended to `out`; returns how many were appended.
    int overlapBox(const glm::vec3& center, const glm::vec2& halfExtents, float angleDegrees,
                   std::vector<Collider*>& out, std::uint32_t layerMask = CollisionMatrix::kAll,
                   bool hitTriggers = true) const;
    int overlapCircle(const glm::vec3& center, float radius, std::vector<Collider*>& out,
                      std::uint32_t layerMask = CollisionMatrix::kAll, bool hitTriggers = true) const;

    /// Debug view: shapes, touching contacts (point and normal) and the last ray casts as lines.
    void setDebugRecording(bool on) { debugRecording_ = on; }
    bool debugRecording() const { return debugRecording_; }
    void debugLines(std::vector<DebugLine>& out) const;

    /// The live bodies, in the order they became live.
    const std::vector<RigidBody*>& bodies() const { return bodies_; }
    void addStepListener(StepListener& l);
    void removeStepListener(StepListener& l);

    b2World& box2d() { return *world_; }
    int bodyCount() const;
    int contactPairCount() const;
    long long stepCount() const;

  private:
    friend class RigidBody;
    friend class Collider;
    void add(RigidBody& rb);
    void remove(RigidBody& rb);
    void add(Collider& c);
    void remove(Collider& c);
    /// Colliders whose body is no longer the one they should be on are rebuilt.
    void rebindColliders();
    ContactRouter& router() { return *router_; }
    bool locked() const;
    void recordRay(const glm::vec2& from, const glm::vec2& to, bool hit, const glm::vec2& normal) const;
    float worldExtent(const glm::vec2& from) const;
    void invalidateBounds() { boundsValid_ = false; }

    CollisionMatrix layers_;
    std::unique_ptr<b2World> world_;
    std::unique_ptr<ContactRouter> router_;
    std::vector<RigidBody*> bodies_;  // registered while live; they remove themselves
    std::vector<Collider*> colliders_;
    std::vector<StepListener*> listeners_;
    bool debugRecording_ = false;
    mutable bool boundsValid_ = false;  // bounds of everything, for rays of unlimited length
    mutable glm::vec2 boundsMin_{0.0f}, boundsMax_{0.0f};
    struct Ray {
        glm::vec2 from, to, normal;
        bool hit;
    };
    mutable std::vector<Ray> rays_;
    mutable std::size_t rayNext_ = 0;
    static constexpr std::size_t kRaysKept = 64;
};

}  // namespace engine
