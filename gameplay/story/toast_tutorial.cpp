// SPDX-License-Identifier: MIT
#include "gameplay/story/toast_tutorial.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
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
    // "{jump}" in a hint names the jump control of the device the player uses now.
    auto* input = engine().system<engine::Input>();
    if (auto* toasts = toolkit::ToastMgr::Instance()) toasts->Show(input ? input->fillPrompts(value) : value);
}

}  // namespace gameplay
