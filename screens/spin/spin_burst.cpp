// SPDX-License-Identifier: MIT
#include "screens/spin/spin_burst.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace screens {

// Throws a ring of sparks outwards with a single tween from 0 to 1, whose steps go through place()
// and whose end switches the object off again.
void SpinBurst::Play() {
    auto* tweens = engine::TweenManager::current();
    if (!tweens) return;
    // An older tween left running would also move the sparks, and its completion would hide the
    // new burst halfway.
    tween_.kill(false);
    object().setActive(true);
    place(0.0f);
    engine::WeakRef<SpinBurst> self(this);
    tween_ = tweens
                 ->value(0.0f, 1.0f, kSeconds,
                         [self](float t) {
                             if (SpinBurst* b = self.get()) b->place(t);
                         })
                 .linkTo(*this)
                 .onComplete([self] {
                     if (SpinBurst* b = self.get()) b->object().setActive(false);
                 });
}

void SpinBurst::onDisable() {
    tween_.kill(false);
}

void SpinBurst::place(float t) {
    const float n = static_cast<float>(sparks.size());
    // Fast out, slowing down; every other spark a little shorter, so the ring looks lively.
    const float out = 1.0f - (1.0f - t) * (1.0f - t);
    for (std::size_t i = 0; i < sparks.size(); ++i) {
        engine::Image* s = sparks[i].get();
        if (!s) continue;
        // Sine for x and cosine for y put spark 0 at the top and the rest clockwise.
        const float a = 6.2831853f * static_cast<float>(i) / n;
        // At t = 0.5, out is 0.75: with radius 260, even sparks stand at 195 and odd ones at
        // 136.5.
        const float r = radius * out * (i % 2 ? 0.7f : 1.0f);
        if (auto* rt = s->object().getComponent<engine::RectTransform>())
            rt->anchoredPosition = {std::sin(a) * r, std::cos(a) * r};
        s->iconColor.a = 1.0f - t * t;
        s->object().transform().setLocalScale(glm::vec3(1.2f - 0.6f * t));
    }
}

}  // namespace screens
