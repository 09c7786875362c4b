// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "tools/sound/effect_recipe.h"

namespace soundgen {

/// Every effect the game plays by name, with its variants.
class EffectCatalog {
  public:
    static const std::vector<EffectRecipe>& all();
    static const EffectRecipe* find(const std::string& name);
};

}  // namespace soundgen
