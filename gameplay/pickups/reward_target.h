// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace engine {
class Collider;
class SpriteRenderer;
}  // namespace engine

namespace gameplay {

class TargetShoot;

/// Something in a level that the hero opens by shooting it (the reward chest, a cage): a count
/// of hearts that each hero bullet lowers by one, a floating heart bar, and a place in the
/// spirit's target list while it is inside the spirit's detection volume. It is no enemy: it
/// hurts nobody and pays no kill reward, and an opened one stays in the spirit's list (the
/// spirit's line of sight decides whether it is fired at).
class RewardTarget : public engine::Component {
  public:
    static constexpr float kHeartBarHideSeconds = 1.5f;

    int heart = 3;         ///< hits left; the designer sets the starting value
    int totalHeart = 0;    ///< the starting value, taken on the first frame
    bool isDeath = false;  ///< opened: hits are ignored
    engine::WeakRef<TargetShoot> targetShoot;
    engine::WeakRef<engine::Object> heartBar;    ///< the fill, its x scale the fraction left
    engine::WeakRef<engine::Object> heartBarBG;  ///< the whole bar
    engine::WeakRef<engine::SpriteRenderer> heartBarImg;
    engine::WeakRef<engine::Collider> box;  ///< the hit box

    void onStart() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    /// One hit taken (a bullet entered): lowers the hearts and opens it when none is left.
    virtual void TakeDame() = 0;
    /// Shows the bar at hearts ÷ starting hearts, coloured as an enemy's, and hides it again
    /// 1.5 s after the last hit.
    void HeartBar();

  protected:
    /// The solid hit box on the Shootable layer, its aim marker at `aim` and the bar at `bar`
    /// (all local to the object).
    void buildShootable(const glm::vec3& size, const glm::vec3& center, const glm::vec3& aim,
                        const glm::vec3& bar);

  private:
    engine::Routine HideBarLater();
    engine::RoutineId barRoutine_ = 0;
};

}  // namespace gameplay
