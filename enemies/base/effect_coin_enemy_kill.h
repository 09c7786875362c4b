// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace engine {
class Scene;
class TextRenderer;
}  // namespace engine

namespace enemies {

/// The kill reward: each hand-out of the pooled item shows "+" and the reward over the spot
/// where the enemy died, floating up and fading, and pays the reward into the run's coins.
class EffectCoinEnemyKill : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Content/coinKillEnemy";
    static constexpr float kRise = 1.1f;      ///< units the text climbs
    static constexpr float kSeconds = 0.9f;   ///< length of the climb and fade
    static constexpr float kLifetime = 1.0f;  ///< seconds until the item goes back to the pool

    engine::WeakRef<engine::TextRenderer> text;

    void onEnable() override;

    /// The reward of one kill, from the active tuning record (its built-in value without one).
    static int Reward();
    /// Registers the pooled item's template.
    static void RegisterTemplate();
    static engine::Object& Build(engine::Scene& scene, engine::Object* parent);
};

}  // namespace enemies
