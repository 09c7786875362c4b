// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace engine {
class ComponentClasses;
}

namespace gameplay {

/// A flag on a pole with an unlit brazier; the hero touching it makes it the level's return
/// point and lights its flame. Reached once: walking through it again changes nothing, so a
/// later checkpoint stays the return point.
class Checkpoint : public engine::Component {
  public:
    engine::WeakRef<engine::Object> fire;  ///< shown when reached (inactive at first)
    bool isCheck = false;

    /// Builds the flag, the flame and the trigger when the object has none yet.
    void onCreate() override;
    void onUpdate(float dt) override;
    void onTriggerEnter(engine::Collider& other) override;
};

/// Registers the map class "Checkpoint".
void registerCheckpointClass(engine::ComponentClasses& classes);

}  // namespace gameplay
