// SPDX-License-Identifier: MIT
#include "screens/style/toggle_look.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "screens/style/ui_builder.h"

namespace screens {

// Reads the toggle in the late update and sets the pill's colour and the knob's place outright,
// with no animation and no change event to wire up; a missing piece is skipped.
void ToggleLook::onLateUpdate(float) {
    engine::Toggle* t = toggle.get();
    if (!t) return;
    const bool on = t->isOn();
    if (engine::Image* p = pill.get())
        p->setColor(on ? UiBuilder::kGreen : glm::vec4(0.45f, 0.43f, 0.55f, 1.0f));
    // The offset is applied to both sides of the knob's anchor, so the two positions lie twice the
    // travel apart: -44 and 44 by default, 88 units.
    if (engine::Object* k = knob.get())
        if (auto* rt = k->getComponent<engine::RectTransform>())
            rt->anchoredPosition.x = on ? travel : -travel;
}

}  // namespace screens
