// SPDX-License-Identifier: MIT
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Slider::setValue(float v) {
    // NaN would survive the clamp and never equal value_, so it would be stored and reported.
    if (!std::isfinite(v)) return;
    v = std::clamp(v, minValue, maxValue);
    if (wholeNumbers) v = std::round(v);
    if (v == value_) return;
    // Stored before the callback, so setting the same value from inside it ends at the check
    // above.
    value_ = v;
    if (onValueChanged) onValueChanged(value_);
}

void Slider::pointerDown() {
    Selectable::pointerDown();
}

void Slider::pointerDrag(glm::vec2 p) {
    if (!usable()) return;
    auto* rt = object().getComponent<RectTransform>();
    if (!rt) return;
    Rect r = rt->worldRect();
    float w = r.size().x;
    if (w <= 0) return;
    // On a bar from 100 to 300, x 150 gives 0.25; points past either end stick to the limits.
    float t = std::clamp((p.x - r.min.x) / w, 0.0f, 1.0f);
    setValue(minValue + t * (maxValue - minValue));
}

bool Slider::moveValue(int direction) {
    if (!usable()) return false;
    float step = wholeNumbers ? 1.0f : (maxValue - minValue) * 0.1f;
    setValue(value_ + step * static_cast<float>(direction));
    // Counts as used even at a limit, where the value stays put.
    return true;
}

}  // namespace engine
