// SPDX-License-Identifier: MIT
#include "services/boot/android_back_button.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"

namespace services {

void AndroidBackButton::onCreate() {
    button = object().getComponent<engine::Button>();
}

void AndroidBackButton::onUpdate(float) {
    auto* input = engine().system<engine::Input>();
    if (!input || !input->keyPressed(kBackKey)) return;
    engine::Button* b = button.get();
    if (!b) return;
    // A tap: down and up inside, with the press and release listeners and the button's own
    // checks (a disabled or hidden button does nothing).
    b->pointerDown();
    b->pointerUp(true);
}

}  // namespace services
