// SPDX-License-Identifier: MIT
#pragma once

#include "enemies/base/enemy_base.h"

namespace engine {
class Renderer;
}

namespace enemies {

/// An enemy that stands still and fires on a fixed rhythm, seen or not, from its first frame
/// (or from StartAttack) until it dies: wait `timeDelay`, raise the animator bool "attack", fire
/// 0.3 s later and lower it again, so one volley comes every `timeDelay` + 0.3 s. A volley due
/// after death fires nothing (the shot operations refuse) and the rhythm ends.
class ShooterEnemy : public EnemyBase {
  public:
    static constexpr float kWindUp = 0.3f;  ///< s from raising "attack" to the shot

    engine::WeakRef<engine::Object> bulletPosition;  ///< the muzzle
    float timeAttack = 0.0f;
    float timeDelay = 0.0f;  ///< s between volleys
    bool isVisible = false;  ///< a camera sees the body; sounds play only then
    engine::WeakRef<engine::Renderer> look;

    /// Starts the firing rhythm ("EnemyAttack").
    void StartAttack();
    void onUpdate(float dt) override;

  protected:
    /// One volley.
    virtual void Fire() = 0;

  private:
    engine::Routine EnemyAttack();
};

}  // namespace enemies
