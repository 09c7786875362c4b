// SPDX-License-Identifier: MIT
#include "toolkit/ui_anim/button_scaler.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/singletons/provided.h"
#include "toolkit/ui_anim/selection_haptics.h"

namespace toolkit {

// Ties a button's press to an optional sound and a haptic tick, and can start a scale pulse on its
// object at start. Without a button, creation warns and registers no listener, but the pulse can
// still run.
void ButtonScaler::onCreate() {
    auto* button = object().getComponent<engine::Button>();
    if (!button) {
        engine::Log::warning("ButtonScaler on \"" + object().name() + "\" has no button to listen to");
        return;
    }
    engine::WeakRef<ButtonScaler> self(this);
    button->addPress([self] {
        if (ButtonScaler* s = self.get(); s && s->isActiveAndEnabled()) s->OnPointerDown();
    });
}

void ButtonScaler::onStart() {
    if (useAnimLoop) AnimButtonReward();
}

void ButtonScaler::AnimButtonReward() {
    // A count of -1 repeats without end, and Yoyo plays every second pass backwards, so a full
    // swing takes 1 s.
    if (auto* t = engine::TweenManager::current())
        t->scale(object(), glm::vec3(1.05f), 0.5f).loops(-1, engine::LoopType::Yoyo);
}

void ButtonScaler::OnPointerDown() {
    if (useAudio)
        if (AudioManager* a = AudioManager::Instance()) a->Shot("button");
    if (auto* v = Provided<SelectionHaptics>::get()) v->VibrateSelection();
}

}  // namespace toolkit
