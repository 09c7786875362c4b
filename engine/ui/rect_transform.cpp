// SPDX-License-Identifier: MIT
#include "engine/ui/rect_transform.h"

#include "engine/core/object.h"
#include "engine/ui/canvas.h"

namespace engine {

void RectTransform::stretch(glm::vec4 insets) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    // In a 100-wide parent, insets of 10 left and 30 right give size -40 and position -10, so the
    // box runs from 10 to 70.
    sizeDelta = {-(insets.x + insets.z), -(insets.y + insets.w)};
    anchoredPosition = {(insets.x - insets.z) * 0.5f, (insets.y - insets.w) * 0.5f};
}

void RectTransform::place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec2 pivotPoint) {
    anchorMin = anchorMax = anchor;
    anchoredPosition = position;
    sizeDelta = size;
    pivot = pivotPoint;
}

RectTransform* RectTransform::parentRect() const {
    Transform* p = object().transform().parent();
    // Looks at the direct parent only: if that has no RectTransform, this one is a root, laid out
    // against the whole canvas.
    return p ? p->object().getComponent<RectTransform>() : nullptr;
}

Rect RectTransform::layoutRect() const {
    // Children lay out inside the parent's unscaled rectangle; scales apply afterwards (toWorld).
    RectTransform* p = parentRect();
    Rect parent = p ? p->layoutRect() : Rect{glm::vec2(0.0f), Canvas::size()};
    glm::vec2 ps = parent.size();
    glm::vec2 aMin = parent.min + ps * anchorMin;
    glm::vec2 aMax = parent.min + ps * anchorMax;
    glm::vec2 size = (aMax - aMin) + sizeDelta;
    // The pivot also picks the reference point within the anchor span; r.min then steps back by
    // the pivot's share of the size.
    glm::vec2 pivotPos = aMin + (aMax - aMin) * pivot + anchoredPosition;
    Rect r;
    r.min = pivotPos - size * pivot;
    r.max = r.min + size;
    return r;
}

glm::vec2 RectTransform::toWorld(glm::vec2 point) const {
    Rect r = layoutRect();
    glm::vec2 pivotPos = r.min + r.size() * pivot;
    glm::vec2 q = pivotPos + (point - pivotPos) * glm::vec2(object().transform().localScale());
    RectTransform* p = parentRect();
    // Layout rectangles share canvas coordinates, so q is already in the parent's layout space and
    // each ancestor scales it about its own pivot.
    return p ? p->toWorld(q) : q;
}

Rect RectTransform::worldRect() const {
    Rect r = layoutRect();
    glm::vec2 a = toWorld(r.min), b = toWorld(r.max);
    // A negative scale swaps the corners; reordering them keeps contains() working.
    return {glm::min(a, b), glm::max(a, b)};
}

glm::vec2 RectTransform::worldScale() const {
    glm::vec2 s(object().transform().localScale());
    if (RectTransform* p = parentRect()) s *= p->worldScale();
    return s;
}

}  // namespace engine
