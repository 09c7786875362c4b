// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/weak_ref.h"

namespace engine {
class Animator;
}

namespace screens {

/// The home hero's idling: picks one of five idles at random ("valueAnim" 1–5) and holds it
/// for that idle's time, for ever.
class HomeCharacter : public engine::Component {
  public:
    engine::WeakRef<engine::Animator> anim;

    /// Seconds an idle is held: 5, 6, 9, 17 and 5 for idles 1 to 5.
    static double HoldSeconds(int idle);

    void onStart() override;

  private:
    engine::Routine Idle();
};

}  // namespace screens
