// SPDX-License-Identifier: MIT
#include "app/ui_pointer_bridge.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/ui_event_system.h"
#include "engine/window/window_events.h"

namespace app {

// Takes the window's queued pointer events once per input phase and passes them to the UI in
// order, telling the input system which device was used. Either system may be absent.
void UiPointerBridge::step(Phase phase, engine::Engine& engine) {
    if (phase != Phase::Input) return;
    auto* ui = engine.system<engine::UiEventSystem>();
    auto* input = engine.system<engine::Input>();
    for (const auto& e : events_.pointer().take()) {
        // Moves are left out, so a drifting mouse does not change the noted device; pointer 0
        // counts as the mouse.
        if (input && e.type != engine::PointerEvents::Event::Type::Move)
            input->noteDevice(e.pointer == 0 ? engine::Input::Device::KeyboardMouse
                                             : engine::Input::Device::Touch);
        // Without a UI the events are still taken from the queue.
        if (!ui) continue;
        switch (e.type) {
            case engine::PointerEvents::Event::Type::Down:
                if (e.button == 1) ui->pointerDown(e.position, e.pointer);
                break;
            case engine::PointerEvents::Event::Type::Up:
                if (e.button == 1) ui->pointerUp(e.position, e.pointer);
                break;
            case engine::PointerEvents::Event::Type::Move:
                ui->pointerMove(e.position, e.pointer);
                break;
            case engine::PointerEvents::Event::Type::Cancel:
                // A cancelled pointer is released far outside the screen, so the release lands on
                // no element.
                ui->pointerUp({-1e6f, -1e6f}, e.pointer);
                break;
            case engine::PointerEvents::Event::Type::Wheel:
                break;
        }
    }
}

}  // namespace app
