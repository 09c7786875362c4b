// SPDX-License-Identifier: MIT
#include "enemies/base/hit_flash.h"

#include <algorithm>
#include <vector>

#include "adapters/settings/settings.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace enemies {

// Lights up a model by adding emission to its parts and letting it fade. Watch must come first: it
// stores the parts and their own emission, and without it paint has nothing to loop over. Flash
// sets the peak and the timer, onUpdate runs the timer down, and paint turns it into colour.
void HitFlash::Watch(engine::Object& model) {
    std::vector<engine::MeshRenderer*> found;
    model.getComponentsInChildren<engine::MeshRenderer>(found, true);
    count_ = std::min(static_cast<int>(found.size()), kMaxParts);
    for (int i = 0; i < count_; ++i) {
        parts_[i] = found[i];
        const auto& m = found[i]->sharedMaterial();
        own_[i] = m ? m->emission : glm::vec4(0.0f);
    }
}

void HitFlash::Flash() {
    const auto* settings = engine().system<adapters::Settings>();
    peak_ = settings && settings->fewerFlashes() ? kGentle : 1.0f;
    left_ = kSeconds;
    paint();
}

void HitFlash::onUpdate(float dt) {
    if (left_ <= 0.0f) return;
    // Clamping to exactly 0 matters: the paint that follows is the one that removes the override.
    left_ = std::max(0.0f, left_ - dt);
    paint();
}

void HitFlash::onDisable() {
    // Updates stop while disabled, so a flash under way would otherwise stay lit.
    left_ = 0.0f;
    paint();
}

void HitFlash::paint() {
    const float s = Strength();
    for (int i = 0; i < count_; ++i) {
        engine::MeshRenderer* r = parts_[i].get();
        if (!r) continue;
        // At rest the part goes back to its material's own glow, untouched.
        if (s <= 0.0f)
            r->properties().emission.reset();
        else
            r->properties().emission = own_[i] + glm::vec4(kGlow * s, 0.0f);
    }
}

}  // namespace enemies
