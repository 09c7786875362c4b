// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "tools/sound/effect_recipe.h"

namespace soundgen {

/// Enemies and bosses: the spook, the bosses' voices, shots, lightning, spin and appearance.
class EnemyEffects {
  public:
    static std::vector<EffectRecipe> recipes();
};

}  // namespace soundgen
