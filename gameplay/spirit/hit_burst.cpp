// SPDX-License-Identifier: MIT
#include "gameplay/spirit/hit_burst.h"

#include "engine/core/object.h"
#include "engine/render/particle_system.h"
#include "toolkit/content/content_mgr.h"

namespace gameplay {

void HitBurst::onEnable() {
    pending_ = true;
    left_ = lifetime;
}

void HitBurst::onUpdate(float dt) {
    // The pool places an item after enabling it: burst at the first frame, where it now is.
    if (pending_) {
        pending_ = false;
        if (auto* ps = object().getComponentInChildren<engine::ParticleSystem>()) {
            ps->clear();
            ps->emit(count);
        }
    }
    left_ -= dt;
    if (left_ > 0.0f) return;
    if (auto* content = toolkit::ContentMgr::Instance())
        content->Despaw(&object());
    else
        object().setActive(false);
}

}  // namespace gameplay
