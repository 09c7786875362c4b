// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace testsupport {

// Builds small UI trees in a scene for tests: a stretched canvas, then boxes and buttons under
// whichever parent the caller passes. Each helper returns the object it made, so the result of one
// can be the parent of the next.
inline engine::Object& canvas(engine::Scene& s) {
    engine::Object& c = s.createObject("Canvas");
    c.addComponent<engine::Canvas>();
    c.addComponent<engine::RectTransform>().stretch();
    return c;
}

/// A 200 × 100 box at a canvas point (the canvas is 1920 × 1080 headless).
inline engine::Object& box(engine::Scene& s, engine::Object& parent, const char* name, glm::vec2 at) {
    // With the canvas as parent, a box at (300, 200) spans x 200 to 400 and y 150 to 250.
    engine::Object& o = s.createObject(name, &parent);
    o.addComponent<engine::RectTransform>().place({0, 0}, at, {200, 100});
    o.addComponent<engine::Image>();
    return o;
}

inline engine::Object& button(engine::Scene& s, engine::Object& parent, const char* name, glm::vec2 at) {
    engine::Object& o = box(s, parent, name, at);
    o.addComponent<engine::Button>();
    return o;
}

}  // namespace testsupport
