// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace gameplay {

/// The pooled sparkle "coinEffect" that a picked-up coin leaves: a burst of golden stars that
/// goes back to the pool by itself.
class CoinEffect {
public:
    static constexpr const char* kTemplate = "Content/coinEffect";
    static constexpr float kLifetime = 0.8f;

    static engine::Object& Build(engine::Scene& scene, engine::Object* parent);
    static void RegisterTemplate();
};

}  // namespace gameplay
