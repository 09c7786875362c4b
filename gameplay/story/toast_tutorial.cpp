// SPDX-License-Identifier: MIT
#include "gameplay/story/toast_tutorial.h"

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "gameplay/story/trigger_zone.h"
#include "toolkit/content/toast_mgr.h"

namespace gameplay {

void ToastTutorial::onCreate() {
    TriggerZone::addTrigger(object());
}

void ToastTutorial::onTriggerEnter(engine::Collider& other) {
    if (isTutorial || !other.object().compareTag("Player")) return;
    isTutorial = true;
    if (auto* toasts = toolkit::ToastMgr::Instance()) toasts->Show(value);
}

}  // namespace gameplay
