// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace engine {
class ParticleSystem;
}

namespace gameplay {

/// A short effect handed out by the content pool: each hand-out bursts its particles where it
/// was placed, lets an optional "Pop" child rise and shrink, and gives itself back to the pool
/// after its time.
class PooledFx : public engine::Component {
  public:
    float lifetime = 1.0f;    ///< s until it goes back to the pool
    int burst = 12;           ///< particles per hand-out
    glm::vec3 popRise{0.0f};  ///< units/s the "Pop" child rises
    engine::WeakRef<engine::ParticleSystem> particles;
    engine::WeakRef<engine::Object> pop;

    void onEnable() override;
    void onUpdate(float dt) override;

  private:
    float age_ = 0.0f;
    bool started_ = false;
};

}  // namespace gameplay
