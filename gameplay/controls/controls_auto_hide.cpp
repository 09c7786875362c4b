// SPDX-License-Identifier: MIT
#include "gameplay/controls/controls_auto_hide.h"

#include <vector>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"

namespace gameplay {

void ControlsAutoHide::onUpdate(float) {
    auto* in = engine().system<engine::Input>();
    engine::Object* p = panel.get();
    if (!in || !p) return;
    const bool show = in->lastDevice() != engine::Input::Device::Gamepad;
    // The panel's own active flag is the state compared, so the work below runs only on a change;
    // a panel switched off elsewhere is shown again at the next update unless a gamepad was used
    // last.
    if (show == p->activeSelf()) return;
    if (!show) {
        std::vector<engine::Button*> buttons;
        p->getComponentsInChildren(buttons);
        for (engine::Button* b : buttons)
            if (b->pressed()) b->pointerUp(false);
    }
    p->setActive(show);
}

}  // namespace gameplay
