// SPDX-License-Identifier: MIT
// The looks of the settings popup (three switches, then the options, credits, rating and the
// two legal pages), the credits page and the notice after the last level.
#include <string>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "screens/settings/comming_soon_popup.h"
#include "screens/settings/credit_popup.h"
#include "screens/settings/setting_popup.h"
#include "screens/style/ui_builder.h"

namespace screens {

namespace {

using engine::Object;

// Builds the object trees of the settings popup, the credits page and the end-of-levels notice,
// and registers each builder under its class's identifier. The three builders follow one order:
// root, menu component, layer, shared box with its title ribbon, controls, and last the control
// that is selected first. The addresses of the controls go into the menu's weak references,
// through which the popup classes wire them later. The icon codes here are used by the settings
// popup alone.
constexpr char32_t kIconTune = 0xE429;
constexpr char32_t kIconInfo = 0xE88E;
constexpr char32_t kIconPolicy = 0xE8E8;
constexpr char32_t kIconArticle = 0xE873;

// Makes the frame shared by the three popups and returns the panel, not the root. Callers store it
// as the menu's popup and hang their controls on it, so that ribbon and controls grow together
// with the box during the opening.
Object& box(UiBuilder& ui, Object& root, glm::vec2 size, const char* title, glm::vec4 ribbonColour) {
    Object& b = ui.panel(root, "popup", {0.5f, 0.5f}, {0, -20}, size);
    Object& ribbon = ui.panel(b, "ribbon", {0.5f, 1.0f}, {0, 0}, {480, 110}, ribbonColour, 40);
    ui.label(ribbon, "titleText", title, 60, {0.5f, 0.5f}, {0, 4}, {460, 100});
    return b;
}

Object& buildSettings(engine::Scene& scene, Object* parent) {
    UiBuilder ui(scene);
    Object& root = ui.root("SettingPopup", parent, 0.6f);
    auto& menu = root.addComponent<SettingPopup>();
    menu._UILayer = toolkit::eUILayer::Popup;
    Object& b = box(ui, root, {760, 900}, "SETTINGS", UiBuilder::kBlue);
    menu.popup = &b;
    menu.musicToggle = &ui.toggle(b, "musicToggle", {0, -150}, UiBuilder::kIconMusic, "Music");
    menu.soundToggle = &ui.toggle(b, "soundToggle", {0, -262}, UiBuilder::kIconSound, "Sound");
    menu.vibrationToggle =
        &ui.toggle(b, "vibrationToggle", {0, -374}, UiBuilder::kIconVibration, "Vibration");
    // Paired buttons are 260 wide at x -140 and 140, which leaves a gap of 20 and spans 540 in
    // all, the width of the rating button between the pairs. The rows are 120 apart: -500, -620,
    // -740.
    menu.optionsButton = &ui.button(b, "optionsButton", {0.5f, 1.0f}, {-140, -500}, {260, 100},
                                    UiBuilder::kPurple, kIconTune, "Options", 36);
    menu.creditButton = &ui.button(b, "creditButton", {0.5f, 1.0f}, {140, -500}, {260, 100},
                                   UiBuilder::kOrange, kIconInfo, "Credits", 36);
    menu.rateButton = &ui.button(b, "rateButton", {0.5f, 1.0f}, {0, -620}, {540, 100}, UiBuilder::kGreen,
                                 UiBuilder::kIconStar, "Rate the game", 36);
    menu.privacyButton = &ui.button(b, "privacyButton", {0.5f, 1.0f}, {-140, -740}, {260, 90},
                                    UiBuilder::kBlue, kIconPolicy, "Privacy", 32);
    menu.termButton = &ui.button(b, "termButton", {0.5f, 1.0f}, {140, -740}, {260, 90}, UiBuilder::kBlue,
                                 kIconArticle, "Terms", 32);
    menu.closeButton = &ui.roundButton(b, "closeButton", {1.0f, 1.0f}, {-10, -10}, 96, UiBuilder::kRed,
                                       UiBuilder::kIconClose);
    // Read back from the reference set above, so this has to come after the switch is made.
    menu.firstSelected = menu.musicToggle.get();
    return root;
}

Object& buildCredits(engine::Scene& scene, Object* parent) {
    UiBuilder ui(scene);
    // The capital U matches CreditPopup::kIdentifier and the name SettingPopup::CreditClick
    // pushes, though the class spells it differently.
    Object& root = ui.root("CreditPopUp", parent, 0.6f);
    auto& menu = root.addComponent<CreditPopup>();
    menu._UILayer = toolkit::eUILayer::Popup;
    Object& b = box(ui, root, {900, 860}, "CREDITS", UiBuilder::kOrange);
    menu.popup = &b;
    // The first entry becomes the heading. Each line added takes 62 more of the box's 860 height,
    // above the OK button.
    const char* lines[] = {"Spirit Quest",
                           "Design, code and art: the Spirit Quest team",
                           "Music and sounds: made by the game's own synthesizer",
                           "Fonts: Comfortaa, Quicksand (SIL Open Font License)",
                           "Icons: Material Icons (Apache License 2.0)",
                           "Built with SDL2, Box2D, OpenGL, GLM, nlohmann-json,",
                           "tweeny, spdlog, stb and CLI11",
                           "Thank you for playing!"};
    float y = -170;
    for (const char* l : lines) {
        // The exact float comparison holds because y starts from the same whole number and only
        // falls, so it is true for the first line alone. A new start value has to be changed in
        // both places.
        const bool head = y == -170;
        auto& t = ui.label(b, "creditLine", l, head ? 54 : 32, {0.5f, 1.0f}, {0, y}, {840, 60},
                           head ? UiBuilder::kGold : UiBuilder::kWhite);
        (void)t;
        // The heading takes 90 and the others 62, so the lines stand at -170, -260, -322 and so
        // on, down to -632 for the eighth.
        y -= head ? 90 : 62;
    }
    menu.okButton =
        &ui.button(b, "okButton", {0.5f, 0.0f}, {0, 90}, {300, 100}, UiBuilder::kGreen, 0, "OK", 44);
    menu.closeButton = &ui.roundButton(b, "closeButton", {1.0f, 1.0f}, {-10, -10}, 96, UiBuilder::kRed,
                                       UiBuilder::kIconClose);
    // The close button is selected first, not OK; both pop the page.
    menu.firstSelected = menu.closeButton.get();
    return root;
}

Object& buildNotice(engine::Scene& scene, Object* parent) {
    UiBuilder ui(scene);
    Object& root = ui.root("CommingSoonPopup", parent, 0.6f);
    auto& menu = root.addComponent<CommingSoonPopup>();
    menu._UILayer = toolkit::eUILayer::Popup;
    Object& b = box(ui, root, {820, 620}, "WELL DONE!", UiBuilder::kGreen);
    menu.popup = &b;
    auto& t = ui.label(b, "messageText", "You have finished every level. New worlds are coming soon!", 40,
                       {0.5f, 1.0f}, {0, -230}, {700, 200});
    // The message is one long string without line breaks, so it needs wrapping to fold within its
    // 700 wide label.
    t.wrap = true;
    menu.sellectLevelButton = &ui.button(b, "sellectLevelButton", {0.5f, 0.0f}, {0, 110}, {460, 120},
                                         UiBuilder::kBlue, UiBuilder::kIconMap, "Replay levels", 40);
    menu.closeButton = &ui.roundButton(b, "closeButton", {1.0f, 1.0f}, {-10, -10}, 96, UiBuilder::kRed,
                                       UiBuilder::kIconClose);
    // The way to the level map is selected first, so confirming straight away leads on to the
    // levels rather than closing the notice.
    menu.firstSelected = menu.sellectLevelButton.get();
    return root;
}

}  // namespace

// The key comes out as "UI/Popup/SettingPopup".
void SettingPopup::RegisterTemplate() {
    engine::TemplateRegistry::instance().add(std::string("UI/").append(kIdentifier), buildSettings);
}
// The key keeps the identifier's spelling, "UI/Popup/CreditPopUp".
void CreditPopup::RegisterTemplate() {
    engine::TemplateRegistry::instance().add(std::string("UI/").append(kIdentifier), buildCredits);
}
void CommingSoonPopup::RegisterTemplate() {
    engine::TemplateRegistry::instance().add(std::string("UI/").append(kIdentifier), buildNotice);
}

}  // namespace screens
