// SPDX-License-Identifier: MIT
#include "screens/revive/revive_popup.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "gameplay/level_flow/level_manager.h"
#include "services/boot/load_scene_manager.h"
#include "services/sdk/sdk.h"
#include "services/tracking/tracking_manager.h"
#include "toolkit/audio/audio_manager.h"

namespace screens {

// Runs the revive popup from its opening to one of its three ways out. Enabling it locks the
// replay button and starts the countdown, whose last step unlocks that button again. A revive
// waits for the video's answer and then calls the level manager, while replay and close both
// report a failed level and load its scene again. The level number is read from the scene that
// holds the popup, so nobody has to pass it in.
int RevivePopup::PlayedLevel() const {
    return services::LoadSceneManager::LevelOfBuildIndex(object().scene().buildIndex());
}

void RevivePopup::onEnable() {
    if (engine::Button* b = replayButton.get()) b->interactable = false;
    startRoutine(Countdown());
    if (auto* audio = toolkit::AudioManager::Instance()) audio->Shot("lose");
    auto* tweens = engine::TweenManager::current();
    if (!tweens) return;
    if (engine::Object* box = popup.get()) {
        // The box is shrunk to zero only once a tween manager is known to exist; without one it
        // keeps its size instead of staying invisible.
        box->transform().setLocalScale(glm::vec3(0.0f));
        tweens->scale(*box, glm::vec3(1.0f), 0.3f).ease(engine::Ease::OutBack);
    }
    // The check on pulse_ keeps a second endless pulse from being started on the same button. The
    // scale swings between 0.95 and 1.05, half a second each way.
    if (engine::Button* b = reviveButton.get(); b && !pulse_.alive()) {
        b->object().transform().setLocalScale(glm::vec3(0.95f));
        pulse_ = tweens->scale(b->object(), glm::vec3(1.05f), 0.5f).loops(-1, engine::LoopType::Yoyo);
    }
}

// The pulse loops without end, so it has to be stopped here; the next onEnable then finds it dead
// and starts a new one.
void RevivePopup::onDisable() {
    pulse_.kill(false);
}

void RevivePopup::onStart() {
    // Each handler holds its own weak reference, moved in: nothing is copied and released here.
    auto click = [this](void (RevivePopup::*fn)()) {
        return [self = engine::WeakRef<RevivePopup>(this), fn] {
            if (RevivePopup* p = self.get()) (p->*fn)();
        };
    };
    if (engine::Button* b = reviveButton.get()) b->addClick(click(&RevivePopup::ReviveClick));
    if (engine::Button* b = replayButton.get()) b->addClick(click(&RevivePopup::ReplayClick));
    if (engine::Button* b = closeButton.get()) b->addClick(click(&RevivePopup::CloseClick));
}

// Both ends count: 5, 4, 3, 2, 1, 0 are six numbers of one second each, so replay unlocks after
// about six seconds. A missing label skips only the drawing, not the wait.
engine::Routine RevivePopup::Countdown() {
    for (int n = kCountFrom; n >= 0; --n) {
        if (engine::Text* t = timeText.get()) {
            t->text = std::to_string(n);
            // Each number lands with a little thump.
            if (auto* tweens = engine::TweenManager::current())
                tweens->scale(t->object(), glm::vec3(1.0f), 0.3f)
                    .from(glm::vec3(1.4f))
                    .ease(engine::Ease::OutBack);
        }
        co_await engine::wait(1.0);
    }
    // The button is looked up anew, since it may have gone during the waits.
    if (engine::Button* b = replayButton.get()) b->interactable = true;
}

void RevivePopup::ReviveClick() {
    services::SDK* sdk = services::SDK::Instance();
    if (!sdk) return;
    // The answer may come after the popup has gone; the weak reference then yields null and the
    // answer is dropped.
    engine::WeakRef<RevivePopup> self(this);
    sdk->ShowReward(
        *this,
        [self](bool earned) {
            RevivePopup* p = self.get();
            if (!p || !earned) return;  // no reward: the popup stays and the countdown runs on
            if (auto* level = gameplay::LevelManager::Instance()) level->Revivel();
            p->Pop();
        },
        services::RewardID::Revivel);
}

void RevivePopup::ReportFailed() {
    if (auto* tracking = services::TrackingManager::Instance())
        tracking->LevelTracking(services::LevelType::Failed, PlayedLevel());
}

void RevivePopup::ReplayClick() {
    // The lock is checked here as well, so a direct call during the countdown is refused too.
    if (engine::Button* b = replayButton.get(); b && !b->interactable) return;
    ReportFailed();
    if (auto* loader = services::LoadSceneManager::Instance())
        loader->LoadScene(services::LoadSceneManager::LevelSceneName(PlayedLevel()));
    Pop();
}

void RevivePopup::CloseClick() {
    ReportFailed();
    // The name is worked out before Pop, because PlayedLevel reads the popup's own object;
    // afterwards only this local copy is used.
    const std::string level = services::LoadSceneManager::LevelSceneName(PlayedLevel());
    Pop();
    // The level being played starts again, which is not the frontier on a replay.
    if (auto* loader = services::LoadSceneManager::Instance()) loader->LoadScene(level);
}

}  // namespace screens
