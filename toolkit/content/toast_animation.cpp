// SPDX-License-Identifier: MIT
#include "toolkit/content/toast_animation.h"

#include "engine/core/engine.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "toolkit/content/hide_toast.h"

namespace toolkit {

// Plays the toast's whole life on each enable: a pop from 0.6 to full size, a pause, then a shrink
// that ends by hiding the object.
void ToastAnimation::onEnable() {
    auto* tweens = engine().system<engine::TweenManager>();
    if (!tweens) return;
    engine::Object& o = object();
    tweens->killAll(o);
    o.transform().setLocalScale({0.6f, 0.6f, 1.0f});
    tweens->scale(o, 1.0f, 0.25f).ease(engine::Ease::OutBack).unscaled();
    engine::WeakRef<HideToast> hide(o.getComponent<HideToast>());
    engine::WeakRef<engine::Object> self(o);
    // By default the shrink starts at 0.25 + 1.6 = 1.85 s and ends at 2.05 s.
    tweens->scale(o, 0.9f, 0.2f)
        .delay(0.25f + showSeconds)
        .ease(engine::Ease::InBack)
        .unscaled()
        .onComplete([hide, self] {
            // The object must end inactive, because the next toast starts this animation by
            // activating it.
            if (HideToast* h = hide.get())
                h->DeActive();
            else if (engine::Object* s = self.get())
                s->setActive(false);
        });
}

}  // namespace toolkit
