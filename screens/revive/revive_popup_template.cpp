// SPDX-License-Identifier: MIT
// The revive popup's look: a heart with the countdown, the pulsing revive-for-a-video button,
// the replay button under it and a small close button in the corner.
#include <string>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/revive/revive_popup.h"
#include "screens/style/ui_builder.h"

namespace screens {

namespace {

// Builds the revive popup's object tree under the given parent and returns its root. The menu
// component sits on the root and receives weak references to the box, the countdown label and the
// three buttons, which RevivePopup then animates, locks and wires at run time. RegisterTemplate
// makes the builder known to the template registry under the popup's identifier.
engine::Object& buildPopup(engine::Scene& scene, engine::Object* parent) {
    UiBuilder ui(scene);
    engine::Object& root = ui.root("RevivePopup", parent, 0.65f);
    auto& menu = root.addComponent<RevivePopup>();
    menu._UILayer = toolkit::eUILayer::Popup;

    engine::Object& box =
        ui.panel(root, "popup", {0.5f, 0.5f}, {0, -60}, {680, 780});  // below the HUD's level pill
    menu.popup = &box;
    engine::Object& ribbon = ui.panel(box, "ribbon", {0.5f, 1.0f}, {0, 0}, {480, 110}, UiBuilder::kRed, 40);
    ui.label(ribbon, "titleText", "OUT OF LIVES", 54, {0.5f, 0.5f}, {0, 4}, {460, 100});
    ui.label(box, "hintText", "Come back at the checkpoint?", 36, {0.5f, 1.0f}, {0, -120}, {620, 60},
             {0.85f, 0.82f, 1.0f, 1.0f});

    ui.icon(box, "heart", UiBuilder::kIconHeart, {0.5f, 1.0f}, {0, -300}, 260, UiBuilder::kHeart);
    // The "5" is only the text before the countdown's first step overwrites it; keep it equal to
    // RevivePopup::kCountFrom, or another number may show first.
    menu.timeText = &ui.label(box, "timeText", "5", 110, {0.5f, 1.0f}, {0, -290}, {200, 140});

    engine::Button& revive = ui.button(box, "reviveButton", {0.5f, 0.0f}, {0, 230}, {440, 130},
                                       UiBuilder::kGreen, UiBuilder::kIconVideo, "Revive", 54);
    menu.reviveButton = &revive;
    // Built like the other buttons; the lock during the countdown comes from
    // RevivePopup::onEnable, not from here.
    menu.replayButton = &ui.button(box, "replayButton", {0.5f, 0.0f}, {0, 80}, {340, 100}, UiBuilder::kBlue,
                                   UiBuilder::kIconReplay, "Replay", 42);
    menu.closeButton = &ui.roundButton(box, "closeButton", {1.0f, 1.0f}, {-10, 10}, 90, UiBuilder::kRed,
                                       UiBuilder::kIconClose);
    return root;
}

}  // namespace

// buildPopup is passed as a function and not called here.
void RevivePopup::RegisterTemplate() {
    engine::TemplateRegistry::instance().add(std::string("UI/").append(kIdentifier), buildPopup);
}

}  // namespace screens
