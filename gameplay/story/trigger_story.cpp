// SPDX-License-Identifier: MIT
#include "gameplay/story/trigger_story.h"

#include "engine/animation/animator.h"
#include "engine/character/character_motor.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "gameplay/camera/simple_camera_controller.h"
#include "gameplay/level_flow/level_manager.h"
#include "gameplay/player/character_animation.h"
#include "gameplay/player/player.h"
#include "gameplay/spirit/spirits.h"
#include "gameplay/story/timeline_player.h"
#include "gameplay/story/trigger_zone.h"
#include "services/boot/data_manager.h"

namespace gameplay {

// Hands the level over to a cut-scene when the hero enters the zone, and takes it back afterwards.
// onCreate adds a disabled TimelinePlayer, onStart loads its timeline and finds the camera, spirit
// and controls, and onTriggerEnter adds the hero and starts the scene. StartCutScene works both
// ways: true freezes hero and spirit, false releases them, as StopStory requests at the end.
void TriggerStory::onCreate() {
    TriggerZone::addTrigger(object());
    auto& player = object().addComponent<TimelinePlayer>();
    player.setEnabled(false);
    timeline = &player;
}

void TriggerStory::onStart() {
    TimelinePlayer* player = timeline.get();
    if (player && !cutscene.empty()) {
        std::string error;
        const auto folder = services::DataManager::CatalogueFolder().parent_path() / "cutscenes";
        player->timeline = CutsceneTimeline::load(folder, cutscene, error);
        if (!player->timeline) engine::Log::warning("TriggerStory \"" + object().name() + "\": " + error);
    }
    // One pass over the scene; references that are already set are kept, and otherwise the first
    // match wins.
    for (const auto& o : object().scene().objects()) {
        if (o->destroyed()) continue;
        if (!canvash && o->name() == "ControlsCanvas") canvash = o.get();
        if (!simpeCamera)
            if (auto* c = o->getComponent<SimpleCameraController>()) simpeCamera = c;
        if (!spiritsScripts)
            if (auto* s = o->getComponent<Spirits>()) {
                spiritsScripts = s;
                spirits = o.get();
                spiritsCollider = o->getComponent<engine::Collider>();
            }
    }
    // Has to follow the scan, which fills in the camera and spirit passed on here.
    if (player) {
        if (SimpleCameraController* rig = simpeCamera.get()) {
            player->cameraRig = &rig->object();
            player->camera = rig->object().getComponentInChildren<engine::Camera>();
        }
        player->spirit = spiritsScripts;
    }
}

void TriggerStory::onTriggerEnter(engine::Collider& other) {
    if (isTrigger || !other.object().compareTag("Player")) return;
    isTrigger = true;
    // Must come before the scene starts, since freezing the hero and playing his track both use
    // the references taken here.
    takeHero();
    if (sceneDoubleJump)
        StartCutSceneSoubleJump(true);
    else
        StartCutScene(true);
}

void TriggerStory::takeHero() {
    LevelManager* level = LevelManager::Live();
    Player* hero = level ? level->playerScrip.get() : nullptr;
    // Without a live hero the references stay unset, and the later steps skip them.
    if (!hero) return;
    myCharacter = hero->myCharacter;
    characterAnimation = hero->characterAnim;
    if (TimelinePlayer* player = timeline.get()) {
        player->hero = &hero->object();
        if (CharacterAnimation* ca = characterAnimation.get()) player->heroAnimator = ca->anim;
    }
}

void TriggerStory::common(bool enable) {
    // Hidden in both directions: at the end of a story StopStory shows the controls again after
    // its delay.
    if (engine::Object* c = canvash.get()) c->setActive(false);
    if (SimpleCameraController* cam = simpeCamera.get()) {
        cam->setEnabled(!enable);
        if (!enable) cam->cut();
    }
    // Stays off when no timeline was loaded, so apply is not reached without one.
    if (TimelinePlayer* player = timeline.get()) player->setEnabled(enable && player->timeline.has_value());
}

void TriggerStory::StartCutScene(bool enable) {
    if (engine::CharacterMotor* m = myCharacter.get()) {
        // A hero handed over mid-run stops where he stands; the controls keep what they hold,
        // so a direction held through the scene walks on after it.
        if (enable) m->setVelocity(glm::vec3(0.0f));
        m->setEnabled(!enable);
    }
    if (CharacterAnimation* ca = characterAnimation.get()) ca->setEnabled(!enable);
    // Hides the spirit for the scene; a timeline with spirit keys shows it again when the player
    // is enabled.
    if (engine::Object* s = spirits.get()) s->setActive(!enable);
    if (engine::Collider* c = spiritsCollider.get()) c->setEnabled(!enable);
    if (Spirits* s = spiritsScripts.get()) s->setEnabled(!enable);
    // Comes after the spirit is switched off, so the player remembers it as disabled and restores
    // that. The later call with false then enables it.
    common(enable);
    // A story without its timeline hands control straight back rather than leaving the hero frozen.
    if (enable && (!timeline || !timeline->timeline)) {
        // Recurses just once, because `enable` is false in the inner call.
        StartCutScene(false);
        // No end object will run in this case, so the canvas that common hid is shown here.
        if (engine::Object* c = canvash.get()) c->setActive(true);
    }
}

// Switches the camera, controls and player but leaves the hero's motor, his animation and the
// spirit running.
void TriggerStory::StartCutSceneSoubleJump(bool enable) {
    common(enable);
}

}  // namespace gameplay
