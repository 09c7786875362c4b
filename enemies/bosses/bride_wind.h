// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace gameplay {
class TargetShoot;
}

namespace enemies {

/// A wind bloom: a shootable bud swollen with wind, not an enemy (it hurts nobody). Each hero
/// bullet takes one heart and shows its bar (as an enemy's); the last one bursts it: its swirl
/// blows hard and long, it is gone, and 2.5 s later its `wind` (an updraft, WindColumn) rises.
class BrideWind : public engine::Component {
  public:
    static constexpr float kWindDelay = 2.5f;

    int heart = 4;
    int totalHeart = 0;
    engine::WeakRef<engine::Object> wind;  ///< shown 2.5 s after it bursts
    engine::WeakRef<gameplay::TargetShoot> targetShoot;
    engine::WeakRef<engine::Object> heartBar;
    engine::WeakRef<engine::Object> heartBarBG;
    engine::WeakRef<engine::SpriteRenderer> heartBarImg;
    engine::WeakRef<engine::ParticleSystem> particleWind;
    bool isDeath = false;

    /// Builds the bloom, its hit box, aim marker, bar and swirl.
    void onCreate() override;
    void onStart() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    void TakeDame();
    void ShowWind();

  private:
    void HeartBar();
    engine::Routine DeActiveHeartBar();
    engine::RoutineId barRoutine_ = 0;
};

}  // namespace enemies
