// SPDX-License-Identifier: MIT
// The chest popup's look: an open chest's ribbon, the two offers (coins, lives) each with its
// pulsing video button, and a close button in the corner.
#include <string>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/chest/chest_popup.h"
#include "screens/style/ui_builder.h"

namespace screens {

namespace {

engine::Object& buildPopup(engine::Scene& scene, engine::Object* parent) {
    UiBuilder ui(scene);
    engine::Object& root = ui.root("ChestPopup", parent, 0.65f);
    auto& menu = root.addComponent<ChestPopup>();
    menu._UILayer = toolkit::eUILayer::Popup;

    // Low enough that a reward toast at the top of the screen clears the ribbon.
    engine::Object& box = ui.panel(root, "popup", {0.5f, 0.5f}, {0, -110}, {900, 600});
    menu.popup = &box;
    engine::Object& ribbon = ui.panel(box, "ribbon", {0.5f, 1.0f}, {0, 0}, {520, 110}, UiBuilder::kGold, 40);
    ui.label(ribbon, "titleText", "TREASURE!", 56, {0.5f, 0.5f}, {0, 4}, {500, 100});
    ui.label(box, "hintText", "Watch a video to take a reward", 36, {0.5f, 1.0f}, {0, -120}, {820, 60},
             {0.85f, 0.82f, 1.0f, 1.0f});

    for (int side = 0; side < 2; ++side) {
        const bool coin = side == 0;
        const float x = coin ? -210.0f : 210.0f;
        engine::Object& card = ui.panel(box, coin ? "coinCard" : "lifeCard", {0.5f, 0.5f}, {x, -40},
                                        {360, 380}, UiBuilder::kPanelInner, 32);
        ui.icon(card, "icon", coin ? UiBuilder::kIconCoin : UiBuilder::kIconHeart, {0.5f, 1.0f}, {0, -100},
                150, coin ? UiBuilder::kGold : UiBuilder::kHeart);
        engine::Text& amount =
            ui.label(card, coin ? "coinTxt" : "lifeTxt", "0", 64, {0.5f, 0.5f}, {0, -20}, {320, 90});
        (coin ? menu.coinTxt : menu.lifeTxt) = &amount;
        engine::Button& get = ui.button(card, coin ? "getCoinButton" : "getLifeButton", {0.5f, 0.0f}, {0, 80},
                                        {300, 110}, UiBuilder::kGreen, UiBuilder::kIconVideo, "Get", 46);
        (coin ? menu.getCoinButton : menu.getLifeButton) = &get;
    }
    menu.closeButton = &ui.roundButton(box, "closeButton", {1.0f, 1.0f}, {-10, 10}, 90, UiBuilder::kRed,
                                       UiBuilder::kIconClose);
    return root;
}

}  // namespace

void ChestPopup::RegisterTemplate() {
    engine::TemplateRegistry::instance().add(std::string("UI/").append(kIdentifier), buildPopup);
}

}  // namespace screens
