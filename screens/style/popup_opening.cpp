// SPDX-License-Identifier: MIT
#include "screens/style/popup_opening.h"

#include "engine/core/object.h"
#include "engine/tween/tween_manager.h"

namespace screens {

// Restarts the grow-in on a body: its running tweens are killed before the scale is zeroed, so an
// older one cannot fight the new growth, and without a body or tween manager the scale is left as
// it was.
void PopupOpening::play(engine::Object* body) {
    if (!body) return;
    auto* tweens = engine::TweenManager::current();
    if (!tweens) return;
    tweens->killAll(*body, false);
    body->transform().setLocalScale(glm::vec3(0.0f));
    tweens->scale(*body, glm::vec3(1.0f), kSeconds).ease(engine::Ease::OutBack).unscaled();
}

}  // namespace screens
