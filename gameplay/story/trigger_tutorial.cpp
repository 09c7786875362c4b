// SPDX-License-Identifier: MIT
#include "gameplay/story/trigger_tutorial.h"

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/tiled/component_classes.h"
#include "gameplay/story/level_sound_loop.h"
#include "gameplay/story/stop_story.h"
#include "gameplay/story/test_fly.h"
#include "gameplay/story/toast_tutorial.h"
#include "gameplay/story/trigger_story.h"
#include "gameplay/story/trigger_zone.h"
#include "toolkit/events/event_dispatcher.h"

namespace gameplay {

// Fires a tutorial event once when the hero enters a zone, and registers the story components for
// use in level maps. Creation gives the object its trigger box through TriggerZone; entering then
// sets isTutorial and posts idTut through the event dispatcher, so the zone knows nothing about
// who reacts. registerStoryClasses needs no instance and ties each class name to the fields a map
// may set.
void TriggerTutorial::onCreate() {
    TriggerZone::addTrigger(object());
}

void TriggerTutorial::onTriggerEnter(engine::Collider& other) {
    if (isTutorial || !other.object().compareTag("Player")) return;
    // Set before the post, so a listener that leads back into this zone finds it already fired.
    // Nothing here clears it, so the pulse comes once per component, not once per visit.
    isTutorial = true;
    toolkit::EventDispatcherExtension::PostEvent(*this, toolkit::EventID::Tutorial, std::int32_t{idTut});
}

void registerStoryClasses(engine::ComponentClasses& classes) {
    // TriggerTutorial is the first class added and stands for the whole set: if it is known, the
    // function returns without adding any of the six again.
    if (classes.find("TriggerTutorial")) return;
    classes.add<TriggerTutorial>(
        "TriggerTutorial", "a zone that makes one control pulse the first time the hero enters it",
        engine::FieldTable().add<TriggerTutorial>(&TriggerTutorial::idTut, "idTut", 0, 4,
                                                  "the control: 0 left, 1 right, 2 jump, 3 shoot, 4 hand"));
    classes.add<ToastTutorial>(
        "ToastTutorial", "a zone that shows a one-line hint the first time the hero enters it",
        engine::FieldTable().add<ToastTutorial>(&ToastTutorial::value, "value", "the hint"));
    // Only these two fields are offered to the map; the references TriggerStory holds are found at
    // run time.
    classes.add<TriggerStory>(
        "TriggerStory", "a story zone: the first time the hero enters it, its cut-scene plays",
        engine::FieldTable()
            .add<TriggerStory>(&TriggerStory::cutscene, "cutscene",
                               "the timeline, assets/cutscenes/NAME.json")
            .add<TriggerStory>(&TriggerStory::sceneDoubleJump, "sceneDoubleJump",
                               "the double-jump kind: the hero keeps his movement and the spirit"));
    classes.add<StopStory>(
        "StopStory", "the end of a story (hidden: the cut-scene switches it on): control comes back",
        engine::FieldTable()
            .add<StopStory>(&StopStory::story, "story", "the story zone that ends")
            .add<StopStory>(&StopStory::dummy, "dummy", "an object shown half a second later"));
    classes.add<LevelSoundLoop>(
        "LevelSoundLoop", "a level's own looping sound, when the sound switch is on as the level starts",
        engine::FieldTable().add<LevelSoundLoop>(&LevelSoundLoop::clip, "clip",
                                                 "the generated sound's name"));
    classes.add<TestFly>("TestFly",
                         "flies its object along a path of Points in 1 s each time it is switched on",
                         engine::FieldTable()
                             .add<TestFly>(&TestFly::point1, "point1", "the path's second point")
                             .add<TestFly>(&TestFly::point2, "point2", "the third")
                             .add<TestFly>(&TestFly::point3, "point3", "the last (may be none)"));
}

}  // namespace gameplay
