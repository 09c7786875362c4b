// SPDX-License-Identifier: MIT
#include "services/boot/loading_panel.h"

#include "engine/core/object.h"
#include "services/sdk/show_inter_waifor_secon.h"

namespace services {

void LoadingPanel::onEnable() {
    if (ShowInterWaiforSecon* w = ShowInterWaiforSecon::Instance()) w->isCanShow = false;
    pending_ = invoke(kMaxSeconds, [this] { DeactiveAuto(); });
}

void LoadingPanel::onDisable() {
    // A panel hidden early and shown again gets its full 20 s again.
    if (pending_) cancelInvoke(pending_);
    pending_ = 0;
}

void LoadingPanel::DeactiveAuto() {
    pending_ = 0;
    object().setActive(false);
}

}  // namespace services
