// SPDX-License-Identifier: MIT
#include "screens/loading/loading_tips.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "services/boot/load_scene_spl.h"

namespace screens {

// Shows the tips one after another, counting from the moment the progress bar is first seen
// running. onStart picks the first tip and makes the text transparent, so nothing shows during the
// wait; onUpdate then works out the tip and its opacity from the elapsed time alone.
void LoadingTips::onStart() {
    first_ = engine().random().intExclusive(0, static_cast<int>(kTips.size()));
    if (engine::Text* t = text.get()) {
        glm::vec4 c = t->color();
        c.a = 0.0f;
        t->setColor(c);
    }
}

void LoadingTips::onUpdate(float dt) {
    time_ += dt;
    if (barStart_ < 0.0f) {
        services::LoadSceneSpl* s = screen.get();
        if (!s || !s->isSlider) return;
        barStart_ = time_;
    }
    engine::Text* t = text.get();
    if (!t) return;
    const float since = time_ - barStart_;
    // At 6.0 s the slot is 2; with first_ = 7 that wraps to tip 9 % 8 = 1. As shown_ starts at −1,
    // slot 0 also sets its text.
    const int slot = static_cast<int>(since / kTipSeconds);
    if (slot != shown_) {
        shown_ = slot;
        t->text = kTips[static_cast<std::size_t>(first_ + slot) % kTips.size()];
    }
    // Each tip fades in, and out again only when another follows it within the bar's time.
    const float in = since - slot * kTipSeconds;
    const float left = kTipSeconds - in;
    const bool another = (slot + 1) * kTipSeconds < services::LoadSceneSpl::kBarSeconds;
    float a = std::min(1.0f, in / kFade);
    if (another) a = std::min(a, left / kFade);
    glm::vec4 c = t->color();
    c.a = std::clamp(a, 0.0f, 1.0f);
    t->setColor(c);
}

}  // namespace screens
