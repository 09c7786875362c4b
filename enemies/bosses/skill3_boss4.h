// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace engine {
class Scene;
}

namespace enemies {

/// A falling-rock spot of the fourth boss's arena, high over the ground. Each time it is switched
/// on, a rock ("bulletBoss1" from the pool) drops straight down from `target` and the warning
/// mark on the ground under it shows for 1 s; 0.15 s later the spot switches itself off.
class Skill3Boss4 : public engine::Component {
  public:
    static constexpr float kWarning = 1.0f;
    static constexpr float kAfter = 0.15f;

    std::string nameBullet = "bulletBoss1";
    engine::WeakRef<engine::Object> waring;  ///< the mark on the ground
    engine::WeakRef<engine::Object> target;  ///< where the rock starts

    /// A spot whose rock starts `height` over the new object's position (on the ground).
    static Skill3Boss4& Build(engine::Scene& scene, engine::Object& parent, const char* name, float height);

    void onEnable() override;

  private:
    engine::Routine Drop();
};

}  // namespace enemies
