// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "tools/sound/effect_recipe.h"

namespace soundgen {

/// Menu and reward sounds: buttons, coins, win, lose, checkpoint, the lucky wheel.
class UiEffects {
  public:
    static std::vector<EffectRecipe> recipes();
};

}  // namespace soundgen
