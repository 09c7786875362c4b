// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace engine {
class Collider;
class Scene;
}  // namespace engine

namespace enemies {

class Boss6;

/// A mine of the sixth boss. Each time it is switched on it shows its crystal (`icon`) and
/// wanders: every second it glides to a fresh random spot of the arena (x a whole number from
/// −4 to 3, y from 1 to 3, world units; the crystal floats 0.45 over it) for 4 s; then it stops, its fuse
/// glowing faster for 1.5 s; then it bursts ("bulletBoss6"): the blast (`explosions`) shows and its hit zone
/// (`collider`, tagged "Spike": the hero's contact check) is live for 0.2 s; 0.3 s later the
/// mine switches itself off. A mine finishes its course even when the boss dies.
class Skill1Boss6 : public engine::Component {
  public:
    static constexpr float kWander = 4.0f;
    static constexpr float kFuse = 1.5f;
    static constexpr float kBlast = 0.2f;
    static constexpr float kAfter = 0.3f;
    static constexpr float kMoveSeconds = 1.0f;
    static constexpr float kBlastRadius = 0.8f;
    static constexpr float kLift = 0.45f;  ///< of the crystal and its blast over the mine's point
    static constexpr int kMinX = -4, kMaxX = 3, kMinY = 1, kMaxY = 3;

    engine::WeakRef<engine::Object> icon;        ///< the crystal and its fuse ring
    engine::WeakRef<engine::Object> fuseRing;    ///< the red glow round the crystal while it stops
    engine::WeakRef<engine::Object> explosions;  ///< the blast's look
    engine::WeakRef<engine::Collider> collider;  ///< the blast's hit zone, off but for the blast
    glm::vec3 target{0.0f};                      ///< where it glides to now
    bool canMove = false;
    int blasts = 0;                ///< bursts so far
    engine::WeakRef<Boss6> owner;  ///< whose numbers its wanderings draw from (the game's without one)

    static Skill1Boss6& Build(engine::Scene& scene, engine::Object& parent, const char* name);

    void onEnable() override;
    void onUpdate(float dt) override;

  private:
    engine::Routine Run();
    void Wander();
    float fuse_ = 0.0f;  ///< s since the mine stopped, for the fuse's pulse (< 0: wandering)
};

}  // namespace enemies
