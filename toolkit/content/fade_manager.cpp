// SPDX-License-Identifier: MIT
#include "toolkit/content/fade_manager.h"

#include "engine/core/engine.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "toolkit/content/toast_mgr.h"

namespace toolkit {

// Runs one cover and uncover cycle each time the object is enabled, as two tweens queued together.
// The end of the first lets ToastMgr run the fade's callback, and the end of the second makes it
// deactivate the fade object. Without a tween manager or an image both ends run at once, so the
// callback still comes.
void FadeManager::onEnable() {
    auto* tweens = engine().system<engine::TweenManager>();
    auto* image = object().getComponent<engine::Image>();
    if (!tweens || !image) {
        FadeInComplete();
        FadeOuTComplete();
        return;
    }
    tweens->killAll(object());
    image->setAlpha(0.0f);
    image->raycastTarget = true;  // no clicks reach the screen below while it changes
    engine::WeakRef<FadeManager> self(this);
    tweens->fade(*image, 1.0f, coverSeconds).ease(engine::Ease::Linear).unscaled().onComplete([self] {
        if (FadeManager* f = self.get()) f->FadeInComplete();
    });
    // With the default times the cover ends at 0.30 s, and this tween runs from 0.35 s to 0.70 s.
    // The gap keeps the screen covered a moment after the callback.
    tweens->fade(*image, 0.0f, uncoverSeconds)
        .delay(coverSeconds + 0.05f)
        .ease(engine::Ease::Linear)
        .unscaled()
        .onComplete([self] {
            if (FadeManager* f = self.get()) f->FadeOuTComplete();
        });
}

void FadeManager::FadeInComplete() {
    if (ToastMgr* t = ToastMgr::Instance()) t->FadeTrue();
}

void FadeManager::FadeOuTComplete() {
    if (ToastMgr* t = ToastMgr::Instance()) t->CloseFade();
}

}  // namespace toolkit
