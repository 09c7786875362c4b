// SPDX-License-Identifier: MIT
#include "tools/sound/effect_catalog.h"

#include "tools/sound/enemy_effects.h"
#include "tools/sound/ui_effects.h"
#include "tools/sound/world_effects.h"

namespace soundgen {

// Joins the recipes of three effect groups into one list on first use and finds them by exact
// name. The list is static, so returned references and pointers stay valid between calls; an
// unknown name gives null.
const std::vector<EffectRecipe>& EffectCatalog::all() {
    static const std::vector<EffectRecipe> list = [] {
        std::vector<EffectRecipe> out;
        // Copies each list, because elements of an initializer list are const and their recipes
        // could not be moved out.
        for (auto part : {UiEffects::recipes(), WorldEffects::recipes(), EnemyEffects::recipes()})
            for (auto& r : part) out.push_back(std::move(r));
        return out;
    }();
    return list;
}

const EffectRecipe* EffectCatalog::find(const std::string& name) {
    for (const auto& r : all())
        if (r.name == name) return &r;
    return nullptr;
}

}  // namespace soundgen
