// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "tools/sound/effect_recipe.h"

namespace soundgen {

/// The hero, the spirit's shots and the level's machinery: jump, hurt, shots, switches,
/// spikes, heavy blocks, the boss alarm.
class WorldEffects {
  public:
    static std::vector<EffectRecipe> recipes();
};

}  // namespace soundgen
