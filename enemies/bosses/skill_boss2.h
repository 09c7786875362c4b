// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace engine {
class Scene;
}

namespace enemies {

/// One lightning spot of the second boss's arena. Each time it is switched on it shows its
/// warning mark (`waring`: a red ring on the ground and a flickering shaft of light) for 1 s,
/// then strikes: "lazeBoss2", the mark off, the bolt (`lightning`, which hurts by its "Spike" tag)
/// on for 0.15 s; then the spot switches itself off.
class SkillBoss2 : public engine::Component {
  public:
    static constexpr float kWarning = 1.0f;
    static constexpr float kStrike = 0.15f;
    static constexpr float kClearance = 0.1f;  ///< gap between the ground and the bolt's hit zones
    static constexpr float kBoltRadius = 0.45f;

    engine::WeakRef<engine::Object> waring;
    engine::WeakRef<engine::Object> lightning;

    /// Builds the mark and the bolt (a bolt `height` tall over the ground at the spot's foot).
    static SkillBoss2& Build(engine::Scene& scene, engine::Object& parent, const char* name, float height);

    void onEnable() override;

  private:
    engine::Routine Strike();
};

}  // namespace enemies
