// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "engine/core/component.h"

namespace engine {
class ComponentClasses;
}

namespace gameplay {

/// A zone that, the first time the hero enters it, makes one on-screen control pulse: it posts
/// EventID::Tutorial with its `idTut`.
class TriggerTutorial : public engine::Component {
  public:
    /// The controls a zone can point at (the controls also take 5: the hand hint off).
    enum class IDTutorial : std::int32_t { left = 0, right = 1, jump = 2, shoot = 3, hand = 4 };

    bool isTutorial = false;  ///< fired
    int idTut = 0;            ///< an IDTutorial value

    void onCreate() override;
    void onTriggerEnter(engine::Collider& other) override;
};

/// Registers the map classes of tutorial zones (TriggerTutorial, ToastTutorial), once.
void registerStoryClasses(engine::ComponentClasses& classes);

}  // namespace gameplay
