// SPDX-License-Identifier: MIT
#include "gameplay/spirit/hit_burst.h"

#include "platform/core/object.h"
#include "platform/render/particle_system.h"
#include "toolkit/content/content_mgr.h"

namespace gameplay {

void HitBurst::onUpdate(float) {
    // The pool places an item after enabling it: burst at the first frame, where it now is.
    if (!pending_) return;
    pending_ = false;
    if (auto* ps = object().getComponentInChildren<engine::ParticleSystem>()) {
        ps->clear();
        ps->emit(count);
    }
    if (auto* content = toolkit::ContentMgr::Instance()) content->Despaw(&object(), lifetime);
}

}  // namespace gameplay
