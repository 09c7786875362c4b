// SPDX-License-Identifier: MIT
#include "gameplay/story/stop_story.h"

#include <cstdint>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "gameplay/story/trigger_story.h"
#include "toolkit/events/event_dispatcher.h"

namespace gameplay {

// Ends a story in two steps: enabling it announces the end and has the zone release the hero, and
// a delayed ShowDummy brings back the controls.
void StopStory::onEnable() {
    toolkit::EventDispatcherExtension::PostEvent(*this, toolkit::EventID::EndStory);
    TriggerStory* zone = nullptr;
    if (engine::Object* o = story.get()) zone = o->getComponent<TriggerStory>();
    if (zone) {
        zone->StartCutScene(false);
        // ShowDummy needs this canvas, which StartCutScene has just hidden.
        if (!canvash) canvash = zone->canvash;
    }
    // The component may be gone before the delay ends.
    engine::WeakRef<StopStory> self(this);
    invoke(kShowDummyAfter, [self] {
        if (StopStory* s = self.get()) s->ShowDummy();
    });
}

void StopStory::ShowDummy() {
    if (engine::Object* d = dummy.get()) d->setActive(true);
    if (engine::Object* c = canvash.get()) c->setActive(true);
    // The controls listen for the hint only while they are shown, so it follows them.
    toolkit::EventDispatcherExtension::PostEvent(*this, toolkit::EventID::Tutorial, std::int32_t{3});
}

}  // namespace gameplay
