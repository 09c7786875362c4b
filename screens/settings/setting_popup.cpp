// SPDX-License-Identifier: MIT
#include "screens/settings/setting_popup.h"

#include "adapters/browser/browser.h"
#include "adapters/settings/settings.h"
#include "data/progress/gamedata.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "screens/style/popup_opening.h"
#include "services/sdk/sdk.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/ui/canvas_manager.h"

namespace screens {

namespace {

// Drives the settings popup: enabling it brings the switches in line with the saved settings and
// plays the opening, and onStart ties each control to its method. Switch changes are written to
// the saved data first and, for music and sound, passed on to the audio manager. The other buttons
// open further popups, the rating prompt or a web page. Each system is looked up when needed and
// may be absent, in which case its step is skipped.
void syncToggle(const engine::WeakRef<engine::Toggle>& t, bool stored) {
    // A switch that already shows the stored value stays quiet; one that differs (the pause
    // popup changed the setting) runs its action, which writes the same value again.
    if (engine::Toggle* p = t.get(); p && p->isOn() != stored) p->setIsOn(stored);
}

}  // namespace

// The switches are read again on each enable, since the settings can change while this popup is
// closed. Without saved data they stay as they are.
void SettingPopup::onEnable() {
    if (data::Gamedata* gd = data::Gamedata::I()) {
        syncToggle(musicToggle, gd->Music());
        syncToggle(soundToggle, gd->Sound());
        syncToggle(vibrationToggle, gd->Vibrate());
    }
    PopupOpening::play(popup.get());
}

void SettingPopup::onStart() {
    // Turns a method into a handler that holds the popup weakly, so a click arriving after the
    // popup has gone does nothing.
    auto click = [this](void (SettingPopup::*fn)()) {
        return [self = engine::WeakRef<SettingPopup>(this), fn] {
            if (SettingPopup* p = self.get()) (p->*fn)();
        };
    };
    // The same wrapper for the switches, passing the new state on to the method.
    auto change = [this](void (SettingPopup::*fn)(bool)) {
        return [self = engine::WeakRef<SettingPopup>(this), fn](bool on) {
            if (SettingPopup* p = self.get()) (p->*fn)(on);
        };
    };
    if (engine::Button* b = closeButton.get()) b->addClick(click(&SettingPopup::CloseClick));
    if (engine::Button* b = rateButton.get()) b->addClick(click(&SettingPopup::RateClick));
    if (engine::Button* b = creditButton.get()) b->addClick(click(&SettingPopup::CreditClick));
    if (engine::Button* b = optionsButton.get()) b->addClick(click(&SettingPopup::OptionsClick));
    if (engine::Button* b = privacyButton.get()) b->addClick(click(&SettingPopup::PrivacyClick));
    if (engine::Button* b = termButton.get()) b->addClick(click(&SettingPopup::TermClick));
    if (engine::Toggle* t = musicToggle.get()) t->onValueChanged = change(&SettingPopup::MusicClick);
    if (engine::Toggle* t = soundToggle.get()) t->onValueChanged = change(&SettingPopup::SoundClick);
    if (engine::Toggle* t = vibrationToggle.get()) t->onValueChanged = change(&SettingPopup::VibrationClick);
}

// Closing goes through an interstitial when there is an SDK: the popup is popped by the callback,
// not by this method. The callback ignores its bool, so the popup closes whatever the answer is.
void SettingPopup::CloseClick() {
    auto close = [self = engine::WeakRef<SettingPopup>(this)](bool) {
        if (SettingPopup* p = self.get()) p->Pop();
    };
    if (services::SDK* sdk = services::SDK::Instance())
        sdk->ShowInter(close, services::RewardID::CloseSettingPopup);
    else
        close(false);
}

// Back takes the same way out as the close button, interstitial included.
void SettingPopup::HandleSafeChoice() {
    auto* input = engine().system<engine::Input>();
    if (input && input->actionPressed(engine::Action::Back)) CloseClick();
}

void SettingPopup::RateClick() {
    if (services::SDK* sdk = services::SDK::Instance()) sdk->ShowRate();
}

void SettingPopup::CreditClick() {
    toolkit::CanvasManager::Push("Popup/CreditPopUp");
}

void SettingPopup::OptionsClick() {
    toolkit::CanvasManager::Push("Popup/OptionsPopup");
}

void SettingPopup::PrivacyClick() {
    auto* settings = engine().system<adapters::Settings>();
    auto* browser = engine().system<adapters::Browser>();
    // The page is opened inside the condition: the warning appears only when open returns false,
    // and a missing system makes the click do nothing, without a log line.
    if (settings && browser && !browser->open(settings->privacyUrl()))
        engine::Log::warning("settings: the privacy address is not a web address");
}

void SettingPopup::TermClick() {
    auto* settings = engine().system<adapters::Settings>();
    auto* browser = engine().system<adapters::Browser>();
    if (settings && browser && !browser->open(settings->termsUrl()))
        engine::Log::warning("settings: the terms address is not a web address");
}

// MusicOn takes no value, so the new setting is stored before it is called; keep this order.
void SettingPopup::MusicClick(bool isOn) {
    if (data::Gamedata* gd = data::Gamedata::I()) gd->SetMusic(isOn);
    if (auto* audio = toolkit::AudioManager::Instance()) audio->MusicOn();
}

// The same order as for music: store first, then tell the audio manager.
void SettingPopup::SoundClick(bool isOn) {
    if (data::Gamedata* gd = data::Gamedata::I()) gd->SetSound(isOn);
    if (auto* audio = toolkit::AudioManager::Instance()) audio->EffectOn();
}

// Only the saved value changes; nothing else has to be told.
void SettingPopup::VibrationClick(bool isOn) {
    if (data::Gamedata* gd = data::Gamedata::I()) gd->SetVibrate(isOn);
}

}  // namespace screens
