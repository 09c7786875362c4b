// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace enemies {

class EnemyBase;

/// An extra hit collider of a larger enemy (a limb): a hero bullet that touches it costs the
/// enemy one heart through EnemyBase::Dame, without changing the enemy's launch direction.
///
/// The limb gets its own kinematic body when its object has none, so that the contact reaches
/// only the limb and not the enemy's own hit handler as well (one bullet, one heart).
class ColliderEnemy : public engine::Component {
  public:
    engine::WeakRef<EnemyBase> enemyBase;  ///< the enemy it belongs to

    void onCreate() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onCollisionEnter(const engine::Collision& c) override;

  private:
    void hit(engine::Object& other);
};

}  // namespace enemies
