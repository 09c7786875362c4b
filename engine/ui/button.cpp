// SPDX-License-Identifier: MIT
#include "engine/ui/button.h"

namespace engine {

void Button::removeAllListeners() {
    onClick_.clear();
    onPress_.clear();
    onRelease_.clear();
}

void Button::call(const std::vector<Listener>& list) {
    // A listener may add or remove listeners (or close the screen): call a copy.
    std::vector<Listener> copy = list;
    for (auto& fn : copy) fn();
}

void Button::pointerDown() {
    if (!usable()) return;
    Selectable::pointerDown();
    call(onPress_);
}

void Button::pointerUp(bool inside) {
    bool was = pressed();
    Selectable::pointerUp(inside);
    if (was) call(onRelease_);
}

void Button::click() {
    call(onClick_);
}

}  // namespace engine
