// SPDX-License-Identifier: MIT
#include "screens/pause/pause_popup.h"

#include <string>

#include "data/progress/gamedata.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "services/boot/load_scene_manager.h"
#include "services/sdk/sdk.h"
#include "services/tracking/tracking_manager.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/content/toast_mgr.h"
#include "toolkit/ui/canvas_manager.h"

namespace screens {

using services::RewardID;

namespace {

/// An interstitial request (none is ever shown: the action follows at once).
void afterInter(RewardID placement, std::function<void(bool)> action) {
    if (services::SDK* sdk = services::SDK::Instance())
        sdk->ShowInter(action, placement);
    else
        action(false);
}

}  // namespace

int PausePopup::PlayedLevel() const {
    return services::LoadSceneManager::LevelOfBuildIndex(object().scene().buildIndex());
}

void PausePopup::SetTimeScale(float s) {
    engine().time().setTimeScale(s);
}

void PausePopup::onEnable() {
    openedFrame_ = engine().time().frameCount();
    // A level hint sits where the popup's title opens.
    if (auto* toasts = toolkit::ToastMgr::Instance()) toasts->Hide();
    auto* tweens = engine::TweenManager::current();
    engine::Object* box = popup.get();
    if (box && tweens) {
        box->transform().setLocalScale(glm::vec3(0.0f));
        engine::WeakRef<PausePopup> self(this);
        // Real time, so that the opening never depends on the game's own clock.
        opening_ = tweens->scale(*box, glm::vec3(1.0f), kOpenSeconds)
                       .ease(engine::Ease::OutBack)
                       .unscaled()
                       .onComplete([self] {
                           PausePopup* p = self.get();
                           if (p && p->isActiveAndEnabled()) p->SetTimeScale(0.0f);
                       });
    } else {
        SetTimeScale(0.0f);  // nothing to grow: the game freezes at once
    }
    data::Gamedata* gd = data::Gamedata::I();
    if (gd) {
        if (engine::Toggle* t = musicToggle.get()) t->setIsOnWithoutNotify(gd->Music());
        if (engine::Toggle* t = soundToggle.get()) t->setIsOnWithoutNotify(gd->Sound());
        if (engine::Toggle* t = vibrationToggle.get()) t->setIsOnWithoutNotify(gd->Vibrate());
    }
    if (engine::Button* b = skipLevelButton.get())
        b->interactable = PlayedLevel() < data::Gamedata::kLastLevel;
}

void PausePopup::onDisable() {
    // A popup closed before its opening ended must not freeze the game afterwards.
    opening_.kill(false);
}

void PausePopup::onStart() {
    // Each handler holds its own weak reference, moved in: nothing is copied and released here.
    auto click = [this](void (PausePopup::*fn)()) {
        return [self = engine::WeakRef<PausePopup>(this), fn] {
            if (PausePopup* p = self.get()) (p->*fn)();
        };
    };
    auto change = [this](void (PausePopup::*fn)(bool)) {
        return [self = engine::WeakRef<PausePopup>(this), fn](bool on) {
            if (PausePopup* p = self.get()) (p->*fn)(on);
        };
    };
    if (engine::Button* b = closeButton.get()) b->addClick(click(&PausePopup::CloseClick));
    if (engine::Toggle* t = musicToggle.get()) t->onValueChanged = change(&PausePopup::MusicClick);
    if (engine::Toggle* t = soundToggle.get()) t->onValueChanged = change(&PausePopup::SoundClick);
    if (engine::Toggle* t = vibrationToggle.get()) t->onValueChanged = change(&PausePopup::VibrationClick);
    if (engine::Button* b = homeButton.get()) b->addClick(click(&PausePopup::HomeClick));
    if (engine::Button* b = resetButton.get()) b->addClick(click(&PausePopup::ResetClick));
    if (engine::Button* b = skipLevelButton.get()) b->addClick(click(&PausePopup::SkipLevelClick));
    if (engine::Button* b = optionsButton.get()) b->addClick(click(&PausePopup::OptionsClick));
}

void PausePopup::onUpdate(float) {
    // The press that opened the popup (a cached popup is back within the same frame) is not
    // also the press that closes it.
    if (engine().time().frameCount() == openedFrame_) return;
    // Under the options screen the pause key belongs to it (it may be getting bound).
    if (toolkit::CanvasManager::GetCurrentMenu() != this) return;
    auto* input = engine().system<engine::Input>();
    if (input && input->actionPressed(engine::Action::Pause)) CloseClick();
}

void PausePopup::HandleSafeChoice() {
    // Only a fresh press: the key that opened the popup may still be held.
    auto* input = engine().system<engine::Input>();
    if (input && input->actionPressed(engine::Action::Back)) CloseClick();
}

void PausePopup::CloseClick() {
    engine::WeakRef<PausePopup> self(this);
    afterInter(RewardID::ClosePausePopup, [self](bool) {
        if (PausePopup* p = self.get()) {
            p->SetTimeScale(1.0f);
            p->Pop();
        }
    });
}

void PausePopup::HomeClick() {
    SetTimeScale(1.0f);
    afterInter(RewardID::GoHomeButton, [](bool) {
        services::LoadSceneManager::isWin = false;
        if (auto* loader = services::LoadSceneManager::Instance()) loader->LoadHome();
    });
}

void PausePopup::ResetClick() {
    SetTimeScale(1.0f);
    const std::string level = services::LoadSceneManager::LevelSceneName(PlayedLevel());
    afterInter(RewardID::ResetButton, [level](bool) {
        if (auto* loader = services::LoadSceneManager::Instance()) loader->LoadScene(level);
    });
}

void PausePopup::SkipLevelClick() {
    services::SDK* sdk = services::SDK::Instance();
    if (!sdk) return;
    engine::WeakRef<PausePopup> self(this);
    sdk->ShowReward(
        *this,
        [self](bool earned) {
            if (PausePopup* p = self.get()) p->OnSkipAnswer(earned);
        },
        RewardID::SkipLevel);
}

void PausePopup::OnSkipAnswer(bool earned) {
    if (!earned) return;  // the popup stays and the game stays frozen
    SetTimeScale(1.0f);
    const int played = PlayedLevel();
    if (auto* tracking = services::TrackingManager::Instance())
        tracking->LevelTracking(services::LevelType::Passed, played);
    // A replayed level is skipped to the next one without moving the frontier.
    if (data::Gamedata* gd = data::Gamedata::I(); gd && gd->CurrentLevel() == played)
        gd->SetCurrentLevel(played + 1);
    if (auto* loader = services::LoadSceneManager::Instance())
        loader->LoadScene(services::LoadSceneManager::LevelSceneName(played + 1));
}

void PausePopup::OptionsClick() {
    toolkit::CanvasManager::Push("Popup/OptionsPopup");
}

void PausePopup::MusicClick(bool isOn) {
    if (data::Gamedata* gd = data::Gamedata::I()) gd->SetMusic(isOn);
    if (auto* audio = toolkit::AudioManager::Instance()) audio->MusicOn();
}

void PausePopup::SoundClick(bool isOn) {
    if (data::Gamedata* gd = data::Gamedata::I()) gd->SetSound(isOn);
    if (auto* audio = toolkit::AudioManager::Instance()) audio->EffectOn();
}

void PausePopup::VibrationClick(bool isOn) {
    if (data::Gamedata* gd = data::Gamedata::I()) gd->SetVibrate(isOn);
}

}  // namespace screens
