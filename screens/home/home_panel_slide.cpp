// SPDX-License-Identifier: MIT
#include "screens/home/home_panel_slide.h"

#include "engine/core/object.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/rect_transform.h"

namespace screens {

// Slides the menu's groups between their rest positions, recorded once at creation, and those
// positions plus each group's away offset. A group without a rect still gets a zero entry, so the
// indices of rest_ and groups stay matched.
void HomePanelSlide::onCreate() {
    for (const Group& g : groups) {
        auto* rt = g.object ? g.object->getComponent<engine::RectTransform>() : nullptr;
        rest_.push_back(rt ? rt->anchoredPosition : glm::vec2(0.0f));
    }
}

void HomePanelSlide::SetInAnim(bool in) {
    // Asking for the current state again does nothing, so a slide is not restarted.
    if (in == inAnim_) return;
    inAnim_ = in;
    auto* tweens = engine::TweenManager::current();
    for (std::size_t i = 0; i < groups.size() && i < rest_.size(); ++i) {
        engine::Object* o = groups[i].object.get();
        auto* rt = o ? o->getComponent<engine::RectTransform>() : nullptr;
        if (!rt) continue;
        const glm::vec2 from = rt->anchoredPosition;
        const glm::vec2 to = in ? rest_[i] : rest_[i] + groups[i].away;
        if (!tweens) {
            rt->anchoredPosition = to;
            continue;
        }
        // Running tweens are stopped and the new one starts from the current position, so a slide
        // reversed at -120 on its way to -300 returns from -120 without a jump.
        tweens->killAll(*o);
        engine::WeakRef<engine::RectTransform> ref(rt);
        tweens
            ->value(0.0f, 1.0f, seconds,
                    [ref, from, to](float t) {
                        if (engine::RectTransform* r = ref.get()) r->anchoredPosition = glm::mix(from, to, t);
                    })
            .ease(in ? engine::Ease::OutBack : engine::Ease::InBack)
            .linkTo(*o);
    }
}

}  // namespace screens
