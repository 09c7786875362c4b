// SPDX-License-Identifier: MIT
#include "screens/home/home_character.h"

#include <array>

#include "engine/animation/animator.h"
#include "engine/core/engine.h"

namespace screens {

// An endless routine started in onStart writes a random idle number to the animator, then sleeps
// for that idle's time; a number outside the table gets the first entry, 5 seconds.
double HomeCharacter::HoldSeconds(int idle) {
    static constexpr std::array<double, 5> kHold{5.0, 6.0, 9.0, 17.0, 5.0};
    return idle >= 1 && idle <= 5 ? kHold[static_cast<std::size_t>(idle - 1)] : kHold[0];
}

void HomeCharacter::onStart() {
    startRoutine(Idle());
}

engine::Routine HomeCharacter::Idle() {
    for (;;) {
        const int a = Component::engine().random().intInclusive(1, 5);
        // Looked up on each round, so a missing animator skips only the change and the loop goes
        // on.
        if (engine::Animator* an = anim.get()) an->setInteger("valueAnim", a);
        co_await engine::wait(HoldSeconds(a));
    }
}

}  // namespace screens
