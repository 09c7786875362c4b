// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "engine/animation/animator_controller.h"

namespace gameplay {

/// The hero's idles on the home screen: the integer parameter "valueAnim" (1–5) picks one of
/// five looping idles — breathing, a wave, a look around, a cheering hop, a lazy stretch. It
/// drives the same parts as the hero's level animator (see makeHeroAnimator).
engine::AnimatorController makeHomeIdleAnimator();

/// One controller shared by every home hero (made on first use).
std::shared_ptr<const engine::AnimatorController> homeIdleAnimator();

}  // namespace gameplay
