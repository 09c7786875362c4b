// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace engine {
class ComponentClasses;
class ParticleSystem;
}  // namespace engine

namespace gameplay {
class Spirits;
}

namespace hazards {

/// The glowing spring where the spirit waits in the level that hands it to the hero. The hero
/// stepping in wakes the spirit (it follows him from then on), makes the shoot button pulse and
/// shows the practice dummy and the tutorial; the spring then goes quiet. Fires once.
class TriggerSpring : public engine::Component {
  public:
    engine::WeakRef<gameplay::Spirits> spi;    ///< the scene's spirit, found on the first frame
    engine::WeakRef<engine::Object> dummy;     ///< a practice target, hidden until the spirit is given
    engine::WeakRef<engine::Object> tutorial;  ///< hidden until the spirit is given
    bool isTrigger = false;                    ///< fired
    engine::WeakRef<engine::ParticleSystem> sparkles;  ///< the spring's sparkles, stopped when it fires

    static constexpr float kSpiritHover = 1.3f;  ///< where the waiting spirit floats over the spring

    /// Builds the spring (an object of its own, "springShrine", that stays) and the trigger;
    /// hides `dummy` and `tutorial`.
    void onCreate() override;
    /// Finds the spirit, gives it its model, and has it wait over the spring.
    void onStart() override;
    void onTriggerEnter(engine::Collider& other) override;
};

/// Registers the map classes of level mechanisms (Door, TriggerSpring), once.
void registerMechanismClasses(engine::ComponentClasses& classes);

}  // namespace hazards
