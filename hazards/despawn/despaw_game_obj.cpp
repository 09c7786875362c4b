// SPDX-License-Identifier: MIT
#include "hazards/despawn/despaw_game_obj.h"

#include "engine/core/object.h"
#include "toolkit/content/content_mgr.h"

namespace hazards {

void DespawGameObj::onEnable() {
    pending_ = invoke(time, [this] {
        pending_ = 0;
        if (auto* content = toolkit::ContentMgr::Instance()) content->Despaw(&object());
    });
}

// Delayed calls outlive deactivation: a call left over from an earlier hand-out would otherwise
// take the item back early from the next one.
void DespawGameObj::onDisable() {
    if (pending_) cancelInvoke(pending_);
    pending_ = 0;
}

}  // namespace hazards
