// SPDX-License-Identifier: MIT
#include "toolkit/ui_anim/button_click_effect.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "toolkit/audio/audio_manager.h"

namespace toolkit {

// Hooks the object's button so that a press tweens the scale up and plays a sound, and a release
// tweens it back to 1. Without a button, creation logs a warning and registers no listener. The
// pressed_ flag ties both handlers to onDisable, which has a scale to restore only when a press
// was cut off before its release.
void ButtonClickEffect::onCreate() {
    auto* button = object().getComponent<engine::Button>();
    if (!button) {
        engine::Log::warning("ButtonClickEffect on \"" + object().name() + "\" has no button to listen to");
        return;
    }
    engine::WeakRef<ButtonClickEffect> self(this);
    // The weak reference lets the listener do nothing once this component is gone.
    button->addPress([self] {
        if (ButtonClickEffect* s = self.get(); s && s->isActiveAndEnabled()) s->OnPointerDown();
    });
    button->addRelease([self] {
        if (ButtonClickEffect* s = self.get(); s && s->isActiveAndEnabled()) s->OnPointerUp();
    });
}

void ButtonClickEffect::OnPointerDown() {
    pressed_ = true;
    if (auto* t = engine::TweenManager::current())
        t->scale(object(), glm::vec3(kPressedScale), kSeconds).ease(engine::Ease::Linear);
    if (AudioManager* a = AudioManager::Instance()) a->Shot("button");
}

void ButtonClickEffect::OnPointerUp() {
    pressed_ = false;
    if (auto* t = engine::TweenManager::current())
        t->scale(object(), glm::vec3(1.0f), kSeconds).ease(engine::Ease::Linear);
}

}  // namespace toolkit

namespace toolkit {

void ButtonClickEffect::onDisable() {
    if (!pressed_) return;
    pressed_ = false;
    // Tweens are killed before the reset, as a running one would overwrite the scale.
    if (auto* t = engine::TweenManager::current()) t->killAll(object());
    object().transform().setLocalScale(glm::vec3(1.0f));
}

}  // namespace toolkit
