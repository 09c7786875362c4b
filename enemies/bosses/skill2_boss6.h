// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace enemies {

/// A spot of the sixth boss's crystal rain (the pooled item "skill2Boss6", handed out on the
/// arena's floor). Each time it is handed out: 0.01 s later its warning rune (`waring`) lights
/// on the floor and a shard (`nameBullet` from the pool) starts falling straight down from
/// `target`, high over it, to land as the rune goes out 1 s later; 0.15 s after that the spot
/// goes back to the pool.
class Skill2Boss6 : public engine::Component {
  public:
    static constexpr float kDelay = 0.01f;
    static constexpr float kWarning = 1.0f;
    static constexpr float kAfter = 0.15f;
    static constexpr float kHeight = 9.0f;      ///< of `target` over the spot
    static constexpr float kShardSpeed = 9.0f;  ///< units/s: it lands as the rune goes out

    std::string nameBullet = "bulletBoss6";
    engine::WeakRef<engine::Object> waring;
    engine::WeakRef<engine::Object> target;

    /// The templates "Content/skill2Boss6", "Content/bulletBoss6" (the shard, a straight shot)
    /// and "Content/hitBulletBoss6" (its burst).
    static void RegisterTemplates();

    void onEnable() override;

  private:
    engine::Routine Fall();
};

}  // namespace enemies
