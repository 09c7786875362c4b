// SPDX-License-Identifier: MIT
#include "gameplay/pickups/collect_double_jump.h"

#include <cstdint>

#include "data/progress/gamedata.h"
#include "engine/character/character_motor.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "gameplay/level_flow/level_manager.h"
#include "gameplay/pickups/pickup_models.h"
#include "gameplay/story/trigger_story.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/events/event_dispatcher.h"

namespace gameplay {

// Grants the second jump as soon as the component is enabled, with no collision test: the story
// zone is told, the tutorial object shown, the jump count raised and saved, and EndStory posted. A
// delayed call then shows the canvas and hides the orb's model. Each lookup is optional, so a
// missing manager skips its own step and the rest still run.
void CollectDoubleJump::onCreate() {
    PickupModels::wingOrb(object().scene(), object());
}

void CollectDoubleJump::onEnable() {
    TriggerStory* zone = nullptr;
    if (engine::Object* o = story.get()) zone = o->getComponent<TriggerStory>();
    if (zone) {
        zone->StartCutSceneSoubleJump(false);
        if (!canvas) canvas = zone->canvash;
    }
    if (engine::Object* t = tutorial.get()) t->setActive(true);
    // Changes the hero now in play, so the jump works at once; the flag saved next is separate
    // from the motor.
    if (LevelManager* level = LevelManager::Live())
        if (engine::CharacterMotor* m = level->myCharacter.get()) m->setMaxJumpCount(2);
    if (data::Gamedata* gd = data::Gamedata::I()) gd->SetDoubleJump(true);
    if (auto* audio = toolkit::AudioManager::Instance()) audio->Shot("collectCoin");
    // The delayed call holds a weak reference, so a pickup destroyed within the half second is
    // skipped.
    engine::WeakRef<CollectDoubleJump> self(this);
    invoke(kCanvasAfter, [self] {
        if (CollectDoubleJump* c = self.get()) c->ShowCanvash();
    });
    toolkit::EventDispatcherExtension::PostEvent(*this, toolkit::EventID::EndStory);
}

void CollectDoubleJump::ShowCanvash() {
    if (engine::Object* c = canvas.get()) c->setActive(true);
    toolkit::EventDispatcherExtension::PostEvent(*this, toolkit::EventID::Tutorial, std::int32_t{2});
    // The orb has gone into the hero.
    if (engine::Transform* model = transform().find("Model")) model->object().setActive(false);
}

}  // namespace gameplay
