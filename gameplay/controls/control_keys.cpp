// SPDX-License-Identifier: MIT
#include "gameplay/controls/control_keys.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/ui_event_system.h"
#include "gameplay/controls/button_controller.h"
#include "toolkit/ui/canvas_manager.h"

namespace gameplay {

void ControlKeys::onCreate() {
    if (!controller) controller = object().getComponent<ButtonController>();
}

void ControlKeys::onDisable() {
    if (auto* ui = engine().system<engine::UiEventSystem>()) ui->navigation = true;
}

void ControlKeys::onUpdate(float) {
    auto* in = engine().system<engine::Input>();
    ButtonController* bc = controller.get();
    if (!in || !bc) return;
    using engine::Action;
    // The keys steer the hero; while a popup is open they move the focus in it instead.
    const bool popup = toolkit::CanvasManager::IsPopupShown();
    if (auto* ui = engine().system<engine::UiEventSystem>()) ui->navigation = popup;
    const bool running = engine().time().timeScale() > 0.0f && !popup;
    auto drive = [&](Action a, bool available, void (ButtonController::*down)(),
                     void (ButtonController::*up)()) {
        if (in->actionReleased(a)) (bc->*up)();
        if (available && running && in->actionPressed(a)) (bc->*down)();
    };
    // A direction follows its keys while they are held, so one held through a popup walks on
    // once the popup is gone; releases come first, so a swap within one frame keeps walking.
    auto letGo = [&](Action a, bool& held, void (ButtonController::*up)()) {
        if (held && !in->action(a)) held = false, (bc->*up)();
    };
    auto hold = [&](Action a, bool& held, void (ButtonController::*down)()) {
        if (!held && running && in->action(a)) held = true, (bc->*down)();
    };
    letGo(Action::Left, leftHeld_, &ButtonController::LeftButtonUp);
    letGo(Action::Right, rightHeld_, &ButtonController::RightButtonUp);
    hold(Action::Left, leftHeld_, &ButtonController::LeftButtonDown);
    hold(Action::Right, rightHeld_, &ButtonController::RightButtonDown);
    auto shown = [](const engine::WeakRef<engine::Object>& b) { return b && b->activeInHierarchy(); };
    drive(Action::Jump, true, &ButtonController::JumpButtonDown, &ButtonController::JumpButtonUp);
    drive(Action::Shoot, shown(bc->shootButton), &ButtonController::ShootButtonDown,
          &ButtonController::ShootButtonUp);
    drive(Action::Hand, shown(bc->handButton), &ButtonController::HandButtonDown,
          &ButtonController::HandButtonUp);
}

}  // namespace gameplay
