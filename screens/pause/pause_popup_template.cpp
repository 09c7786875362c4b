// SPDX-License-Identifier: MIT
// The pause popup's look: a title ribbon, the three switches, a row of home / restart / skip,
// and a big resume button.
#include <string>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "screens/pause/pause_popup.h"
#include "screens/style/ui_builder.h"

namespace screens {

namespace {

// Builds the pause popup's object tree under the given parent and returns its root. The menu
// component goes on the root, and as each control is made inside the box its address is stored in
// one of the menu's weak references, which is how PausePopup later reaches its buttons and
// switches. No click handler is attached here. RegisterTemplate hands the builder to the template
// registry, so it has to run before the popup can be looked up by name.
engine::Object& buildPopup(engine::Scene& scene, engine::Object* parent) {
    UiBuilder ui(scene);
    engine::Object& root = ui.root("PausePopup", parent, 0.6f);
    auto& menu = root.addComponent<PausePopup>();
    menu._UILayer = toolkit::eUILayer::Popup;

    engine::Object& box =
        ui.panel(root, "popup", {0.5f, 0.5f}, {0, -95}, {700, 860});  // below the HUD's level pill
    menu.popup = &box;
    engine::Object& ribbon =
        ui.panel(box, "ribbon", {0.5f, 1.0f}, {0, 0}, {460, 110}, UiBuilder::kOrange, 40);
    ui.label(ribbon, "titleText", "PAUSED", 64, {0.5f, 0.5f}, {0, 4}, {440, 100});

    // The switches stand 112 units apart: -150, -262, -374.
    menu.musicToggle = &ui.toggle(box, "musicToggle", {0, -150}, UiBuilder::kIconMusic, "Music");
    menu.soundToggle = &ui.toggle(box, "soundToggle", {0, -262}, UiBuilder::kIconSound, "Sound");
    menu.vibrationToggle =
        &ui.toggle(box, "vibrationToggle", {0, -374}, UiBuilder::kIconVibration, "Vibration");

    // The three buttons of this row are 170 wide and 200 apart, which leaves a gap of 30. The
    // captions below repeat the same x values, so a button that moves needs its caption moved too.
    menu.homeButton = &ui.button(box, "homeButton", {0.5f, 0.0f}, {-200, 300}, {170, 130}, UiBuilder::kBlue,
                                 UiBuilder::kIconHome, "");
    menu.resetButton = &ui.button(box, "resetButton", {0.5f, 0.0f}, {0, 300}, {170, 130}, UiBuilder::kOrange,
                                  UiBuilder::kIconReplay, "");
    engine::Button& skip = ui.button(box, "skipLevelButton", {0.5f, 0.0f}, {200, 300}, {170, 130},
                                     UiBuilder::kPurple, UiBuilder::kIconSkip, "");
    // The video mark is a child of the skip button, so it moves and scales with it.
    ui.icon(skip.object(), "videoIcon", UiBuilder::kIconVideo, {1.0f, 1.0f}, {-26, -26}, 40,
            UiBuilder::kGold);
    menu.skipLevelButton = &skip;
    ui.label(box, "homeCaption", "Home", 30, {0.5f, 0.0f}, {-200, 210}, {170, 40});
    ui.label(box, "resetCaption", "Restart", 30, {0.5f, 0.0f}, {0, 210}, {170, 40});
    ui.label(box, "skipCaption", "Skip", 30, {0.5f, 0.0f}, {200, 210}, {170, 40});

    menu.optionsButton = &ui.roundButton(box, "optionsButton", {0.0f, 1.0f}, {70, -70}, 96,
                                         UiBuilder::kPurple, UiBuilder::kIconSettings);
    menu.closeButton = &ui.button(box, "closeButton", {0.5f, 0.0f}, {0, 100}, {420, 120}, UiBuilder::kGreen,
                                  UiBuilder::kIconPlay, "Resume", 52);
    return root;
}

}  // namespace

void PausePopup::RegisterTemplate() {
    // The key is built from kIdentifier, so both change together.
    engine::TemplateRegistry::instance().add(std::string("UI/").append(kIdentifier), buildPopup);
}

}  // namespace screens
