// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/component.h"

namespace engine {
class ComponentClasses;
class Object;
class Scene;
}  // namespace engine

namespace gameplay {

/// A spinning gold coin worth 10: the hero (and only the hero) picks it up on touch, with a
/// sound and a sparkle, and it is gone for the rest of the level.
class Coin : public engine::Component {
  public:
    static constexpr int kValue = 10;
    static constexpr float kSpinSeconds = 2.2f;  ///< one full turn

    /// Builds the coin's look and its trigger.
    void onCreate() override;
    void onStart() override;
    void onTriggerEnter(engine::Collider& other) override;
};

/// Registers the map classes of collectibles (Coin) and the sparkle they leave, once.
void registerCollectibleClasses(engine::ComponentClasses& classes);

}  // namespace gameplay
