// SPDX-License-Identifier: MIT
#include "screens/options/options_popup.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "adapters/settings/settings.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_event_system.h"
#include "screens/options/control_bindings.h"
#include "screens/style/popup_opening.h"
#include "toolkit/audio/audio_manager.h"

namespace screens {

using engine::Action;

namespace {

constexpr glm::vec4 kTabOn{1.0f, 0.84f, 0.2f, 1.0f};

std::string captionOf(Action a) {
    std::string n = engine::Input::actionName(a);
    n[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(n[0])));
    return n;
}

/// The settings' bindings put into the input system, so a change works from the next press.
void applyBindings(engine::Input& input, const ControlBindings::Map& controls) {
    for (const auto& [name, keys] : controls) {
        Action a;
        if (!engine::Input::actionFromName(name, a)) continue;
        input.clearBindings(a);
        for (const auto& k : keys) input.bind(a, k);
    }
}

}  // namespace

int OptionsPopup::WindowSizeIndex(int width, int height) {
    int best = 0;
    long bestDistance = -1;
    for (int i = 0; i < static_cast<int>(kWindowSizes.size()); ++i) {
        const long d =
            std::labs(static_cast<long>(kWindowSizes[static_cast<std::size_t>(i)].width) - width) +
            std::labs(static_cast<long>(kWindowSizes[static_cast<std::size_t>(i)].height) - height);
        if (bestDistance < 0 || d < bestDistance) best = i, bestDistance = d;
    }
    return best;
}

int OptionsPopup::FrameCapIndex(int fps) {
    if (fps < 0) return static_cast<int>(kFrameCaps.size()) - 1;
    int best = 0;
    for (int i = 0; i + 1 < static_cast<int>(kFrameCaps.size()); ++i)
        if (std::abs(kFrameCaps[static_cast<std::size_t>(i)] - fps) <
            std::abs(kFrameCaps[static_cast<std::size_t>(best)] - fps))
            best = i;
    return best;
}

std::string OptionsPopup::RenderScaleName(int index) {
    const double v = kRenderScales[static_cast<std::size_t>(std::clamp(index, 0, 8))];
    if (v == 0.0) return "Dynamic";
    if (v < 0.0) return "As quality";
    return std::to_string(static_cast<int>(std::lround(v * 100.0))) + " %";
}

int OptionsPopup::RenderScaleIndex(double scale, bool dynamic) {
    if (dynamic) return 0;
    if (scale <= 0.0) return 1;
    int best = 2;
    for (int i = 2; i < static_cast<int>(kRenderScales.size()); ++i)
        if (std::abs(kRenderScales[static_cast<std::size_t>(i)] - scale) <
            std::abs(kRenderScales[static_cast<std::size_t>(best)] - scale))
            best = i;
    return best;
}

adapters::Settings* OptionsPopup::settings() const {
    return engine().system<adapters::Settings>();
}

void OptionsPopup::Commit() {
    if (adapters::Settings* s = settings()) {
        s->save();
        s->changed();
    }
}

void OptionsPopup::onEnable() {
    PopupOpening::play(popup.get());
    Refresh();
    ShowTab(tab_);
}

void OptionsPopup::onDisable() {
    if (listening_) StopListening("");
}

void OptionsPopup::onStart() {
    engine::WeakRef<OptionsPopup> self(this);
    auto onClick = [self](const engine::WeakRef<engine::Button>& b, std::function<void(OptionsPopup&)> fn) {
        if (engine::Button* p = b.get())
            p->addClick([self, fn] {
                if (OptionsPopup* o = self.get()) fn(*o);
            });
    };
    // Switches and sliders write the settings when the player moves them, not when a refresh
    // shows the stored values.
    auto onToggle = [self](const engine::WeakRef<engine::Toggle>& t, void (adapters::Settings::*set)(bool)) {
        if (engine::Toggle* p = t.get())
            p->onValueChanged = [self, set](bool on) {
                OptionsPopup* o = self.get();
                adapters::Settings* s = o ? o->settings() : nullptr;
                if (!s || o->refreshing_) return;
                (s->*set)(on);
                o->Commit();
            };
    };
    auto onSlide = [self](const engine::WeakRef<engine::Slider>& sl,
                          std::function<void(adapters::Settings&, float)> fn) {
        if (engine::Slider* p = sl.get())
            p->onValueChanged = [self, fn](float v) {
                OptionsPopup* o = self.get();
                adapters::Settings* s = o ? o->settings() : nullptr;
                if (!s || o->refreshing_) return;
                fn(*s, v);
                o->Commit();
            };
    };
    onClick(closeButton, [](OptionsPopup& o) { o.Pop(); });
    for (int i = 0; i < kTabs; ++i)
        onClick(tabButton[static_cast<std::size_t>(i)], [i](OptionsPopup& o) { o.ChooseTab(i); });
    onToggle(fullscreenToggle, &adapters::Settings::setFullscreen);
    onToggle(vsyncToggle, &adapters::Settings::setVsync);
    onToggle(reduceShakeToggle, &adapters::Settings::setReduceShake);
    onToggle(fewerFlashesToggle, &adapters::Settings::setFewerFlashes);
    onToggle(pauseOnFocusToggle, &adapters::Settings::setPauseOnFocusLoss);
    onSlide(windowSizeSlider, [](adapters::Settings& s, float v) {
        const auto& size = kWindowSizes[static_cast<std::size_t>(std::clamp(static_cast<int>(v), 0, 4))];
        s.setWindowSize(size.width, size.height);
    });
    onSlide(frameCapSlider, [](adapters::Settings& s, float v) {
        s.setTargetFps(kFrameCaps[static_cast<std::size_t>(
            std::clamp(static_cast<int>(v), 0, static_cast<int>(kFrameCaps.size()) - 1))]);
    });
    onSlide(qualitySlider, [](adapters::Settings& s, float v) {
        s.setGraphicsQuality(
            static_cast<adapters::Settings::GraphicsQuality>(std::clamp(static_cast<int>(v), 0, 3)));
    });
    onSlide(renderScaleSlider, [](adapters::Settings& s, float v) {
        const double scale = kRenderScales[static_cast<std::size_t>(std::clamp(static_cast<int>(v), 0, 8))];
        s.setDynamicResolution(scale == 0.0);
        s.setRenderScale(scale > 0.0 ? scale : 0.0);
    });
    auto volumes = [](adapters::Settings& s) {
        if (auto* audio = toolkit::AudioManager::Instance())
            audio->SetPlayerVolumes(static_cast<float>(s.musicVolume()),
                                    static_cast<float>(s.effectsVolume()));
    };
    onSlide(musicVolumeSlider, [volumes](adapters::Settings& s, float v) {
        s.setMusicVolume(v / 100.0);
        volumes(s);
    });
    onSlide(effectsVolumeSlider, [volumes](adapters::Settings& s, float v) {
        s.setEffectsVolume(v / 100.0);
        volumes(s);
        if (auto* audio = toolkit::AudioManager::Instance()) audio->Shot("button");  // hear the level
    });
    for (int i = 0; i < kActions; ++i) {
        const Action a = static_cast<Action>(i);
        onClick(keyButton[static_cast<std::size_t>(i)], [a](OptionsPopup& o) { o.Listen(a, false); });
        onClick(padButton[static_cast<std::size_t>(i)], [a](OptionsPopup& o) { o.Listen(a, true); });
    }
    onClick(resetControlsButton, [](OptionsPopup& o) { o.ResetControls(); });
}

void OptionsPopup::Refresh() {
    adapters::Settings* s = settings();
    if (!s) return;
    refreshing_ = true;
    auto set = [](const engine::WeakRef<engine::Toggle>& t, bool on) {
        if (engine::Toggle* p = t.get()) p->setIsOn(on);
    };
    set(fullscreenToggle, s->fullscreen());
    set(vsyncToggle, s->vsync());
    set(reduceShakeToggle, s->reduceShake());
    set(fewerFlashesToggle, s->fewerFlashes());
    set(pauseOnFocusToggle, s->pauseOnFocusLoss());
    auto slide = [](const engine::WeakRef<engine::Slider>& sl, float v) {
        if (engine::Slider* p = sl.get()) p->setValue(v);
    };
    slide(windowSizeSlider, static_cast<float>(WindowSizeIndex(s->windowWidth(), s->windowHeight())));
    slide(frameCapSlider, static_cast<float>(FrameCapIndex(s->targetFps())));
    slide(qualitySlider, static_cast<float>(static_cast<int>(s->graphicsQuality())));
    slide(renderScaleSlider, static_cast<float>(RenderScaleIndex(s->renderScale(), s->dynamicResolution())));
    slide(musicVolumeSlider, std::round(static_cast<float>(s->musicVolume()) * 100.0f));
    slide(effectsVolumeSlider, std::round(static_cast<float>(s->effectsVolume()) * 100.0f));
    refreshing_ = false;
    RefreshBindings();
}

void OptionsPopup::RefreshBindings() {
    adapters::Settings* s = settings();
    if (!s) return;
    const auto& map = s->controls();
    for (int i = 0; i < kActions; ++i) {
        const std::string name = engine::Input::actionName(static_cast<Action>(i));
        const auto k = static_cast<std::size_t>(i);
        if (engine::Text* t = keyText[k].get())
            t->text = ControlBindings::DisplayName(ControlBindings::Primary(map, name, false));
        if (engine::Text* t = padText[k].get())
            t->text = ControlBindings::DisplayName(ControlBindings::Primary(map, name, true));
        const bool clash = !ControlBindings::Conflicts(map, name, false).empty() ||
                           !ControlBindings::Conflicts(map, name, true).empty();
        if (engine::Object* m = conflictMark[k].get()) m->setActive(clash);
    }
}

void OptionsPopup::ShowTab(int index) {
    tab_ = std::clamp(index, 0, kTabs - 1);
    for (int i = 0; i < kTabs; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (engine::Object* p = tabPage[k].get()) p->setActive(i == tab_);
        if (engine::Text* t = tabText[k].get()) t->setColor(i == tab_ ? kTabOn : glm::vec4(1.0f));
    }
}

void OptionsPopup::ChooseTab(int index) {
    ShowTab(index);
    auto* ui = engine().system<engine::UiEventSystem>();
    if (engine::Selectable* first = tabFirst[static_cast<std::size_t>(tab_)].get(); ui && first)
        ui->setFocus(first);
}

void OptionsPopup::Listen(Action action, bool pad) {
    if (listening_) return;
    listening_ = true;
    listenAction_ = action;
    listenPad_ = pad;
    listenFrame_ = engine().time().frameCount();
    listenUntil_ = engine().time().unscaledTime() + kListenSeconds;
    const auto k = static_cast<std::size_t>(action);
    if (engine::Text* t = (pad ? padText : keyText)[k].get()) t->text = "...";
    if (engine::Text* t = controlsStatus.get())
        t->text = std::string(pad ? "Press a gamepad button for " : "Press a key for ") + captionOf(action) +
                  (pad ? " (Escape: cancel)" : " (pad B: cancel)");
    SetControlsLocked(true);
}

void OptionsPopup::onUpdate(float) {
    if (!listening_ || engine().time().frameCount() == listenFrame_) return;
    auto* input = engine().system<engine::Input>();
    if (!input) return;
    if (engine().time().unscaledTime() > listenUntil_) {
        StopListening("No key was pressed: " + captionOf(listenAction_) + " keeps its binding");
        return;
    }
    const bool cancel = listenPad_ ? input->keyPressed("Escape") : input->keyPressed("PadB");
    if (cancel) {
        StopListening(captionOf(listenAction_) + " keeps its binding");
        return;
    }
    const std::string key = input->pressedKey(listenPad_);
    if (!key.empty()) Bind(listenAction_, key);
}

void OptionsPopup::Bind(Action action, const std::string& key) {
    adapters::Settings* s = settings();
    if (!s) return;
    ControlBindings::Map map = s->controls();
    const std::string name = engine::Input::actionName(action);
    const std::string old = ControlBindings::Primary(map, name, ControlBindings::IsPad(key));
    const std::string swapped = ControlBindings::Rebind(map, name, key);
    s->setControls(map);
    if (auto* input = engine().system<engine::Input>()) applyBindings(*input, map);
    Commit();
    std::string message = captionOf(action) + ": " + ControlBindings::DisplayName(key);
    if (!swapped.empty()) {
        Action other;
        engine::Input::actionFromName(swapped, other);
        message = ControlBindings::DisplayName(key) + " was " + captionOf(other) + "'s; " + captionOf(other) +
                  " now uses " + ControlBindings::DisplayName(old);
    }
    StopListening(message);
}

void OptionsPopup::ResetControls() {
    adapters::Settings* s = settings();
    if (!s) return;
    s->setControls(adapters::Settings::defaultControls());
    if (auto* input = engine().system<engine::Input>()) applyBindings(*input, s->controls());
    Commit();
    RefreshBindings();
    if (engine::Text* t = controlsStatus.get()) t->text = "Every control is back to its default";
}

void OptionsPopup::StopListening(const std::string& message) {
    if (!listening_) return;
    listening_ = false;
    stoppedFrame_ = engine().time().frameCount();
    SetControlsLocked(false);
    RefreshBindings();
    if (engine::Text* t = controlsStatus.get()) t->text = message;
    const auto k = static_cast<std::size_t>(listenAction_);
    if (engine::Button* b = (listenPad_ ? padButton : keyButton)[k].get())
        if (auto* ui = engine().system<engine::UiEventSystem>()) ui->setFocus(b);
}

void OptionsPopup::SetControlsLocked(bool locked) {
    // While a key is awaited, the arrows and Enter must not move or press anything.
    std::vector<engine::Selectable*> controls;
    object().getComponentsInChildren<engine::Selectable>(controls);
    for (engine::Selectable* c : controls) c->interactable = !locked;
}

void OptionsPopup::HandleSafeChoice() {
    if (listening_ || engine().time().frameCount() == stoppedFrame_) return;
    auto* input = engine().system<engine::Input>();
    if (input && input->actionPressed(engine::Action::Back)) Pop();
}

}  // namespace screens
