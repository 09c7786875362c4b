// SPDX-License-Identifier: MIT
#include "screens/style/slider_look.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace screens {

// Polls the slider in the late update and copies its value to the visuals, so code that moves the
// slider need not notify them; a piece whose weak reference is empty is skipped.
void SliderLook::onLateUpdate(float) {
    engine::Slider* s = slider.get();
    if (!s) return;
    const float t = s->normalized();
    if (engine::Image* f = fill.get()) f->setFillAmount(t);
    // The knob's place is measured from the middle of the track: with the default width of 400, t
    // = 0.25 gives -100 and t = 1 gives 200.
    if (engine::Object* k = knob.get())
        if (auto* rt = k->getComponent<engine::RectTransform>())
            rt->anchoredPosition.x = (t - 0.5f) * trackWidth;
    if (engine::Text* v = valueText.get(); v && format) {
        // Formatting allocates: only when the value moved.
        if (s->value() != shown_ || v->text.empty()) v->text = format(s->value()), shown_ = s->value();
    }
}

}  // namespace screens
