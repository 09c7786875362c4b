// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "engine/animation/animator_controller.h"

namespace gameplay {

/// The hero's animation: states, clips and transitions over the parameters the hero's code sets
/// ("speed", "jump", "doubleJump", "isFalling", "push", "ActionValue", "Death", "Spawn").
///
/// It drives the model's parts below the animated object: "Model" (the whole figure, origin at
/// the feet), and "Model/Body", "Model/Head", "Model/ArmL", "Model/ArmR", "Model/LegL",
/// "Model/LegR", each with its origin at its joint (shoulders, hips, neck). The model faces +z
/// with its left side towards +x. Keys are offsets from the model's own pose, so every skin's
/// proportions keep working.
engine::AnimatorController makeHeroAnimator();

/// One controller shared by every hero (made on first use).
std::shared_ptr<const engine::AnimatorController> heroAnimator();

}  // namespace gameplay
