// SPDX-License-Identifier: MIT
#include "gameplay/story/trigger_tutorial.h"

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/tiled/component_classes.h"
#include "gameplay/story/toast_tutorial.h"
#include "gameplay/story/trigger_zone.h"
#include "toolkit/events/event_dispatcher.h"

namespace gameplay {

void TriggerTutorial::onCreate() {
    TriggerZone::addTrigger(object());
}

void TriggerTutorial::onTriggerEnter(engine::Collider& other) {
    if (isTutorial || !other.object().compareTag("Player")) return;
    isTutorial = true;
    toolkit::EventDispatcherExtension::PostEvent(*this, toolkit::EventID::Tutorial, std::int32_t{idTut});
}

void registerStoryClasses(engine::ComponentClasses& classes) {
    if (classes.find("TriggerTutorial")) return;
    classes.add<TriggerTutorial>(
        "TriggerTutorial", "a zone that makes one control pulse the first time the hero enters it",
        engine::FieldTable().add<TriggerTutorial>(&TriggerTutorial::idTut, "idTut", 0, 4,
                                                  "the control: 0 left, 1 right, 2 jump, 3 shoot, 4 hand"));
    classes.add<ToastTutorial>(
        "ToastTutorial", "a zone that shows a one-line hint the first time the hero enters it",
        engine::FieldTable().add<ToastTutorial>(&ToastTutorial::value, "value", "the hint"));
}

}  // namespace gameplay
