// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/component.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace gameplay {

/// The pooled sparkle "coinEffect" that a picked-up coin leaves: a burst of golden stars at
/// each hand-out, going back to the pool by itself.
class CoinEffect : public engine::Component {
  public:
    static constexpr int kBurst = 18;  ///< stars per hand-out

    void onEnable() override;

    static constexpr const char* kTemplate = "Content/coinEffect";
    static constexpr float kLifetime = 0.8f;

    static engine::Object& Build(engine::Scene& scene, engine::Object* parent);
    static void RegisterTemplate();
};

}  // namespace gameplay
