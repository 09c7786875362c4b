// SPDX-License-Identifier: MIT
// The card gifts' look: four tall cards in a row, each with the skin's picture and name, a
// progress bar with its count of videos, and the watch, take or owned marks.
#include <string>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/card_gift/card_gift.h"
#include "screens/card_gift/card_gift_popup.h"
#include "screens/style/ui_builder.h"

namespace screens {

namespace {

using engine::Object;

// Builds the popup's object tree in code and registers the builder as a template. buildPopup makes
// the root, the box and its fixed parts, then calls card once per slot; card builds one card's
// tree and stores its changing widgets in the CardGift fields. The names, counts and icon colours
// set here are starting values, which SetCards and SetData replace. The order of creation matters
// where parts overlap, as later siblings are meant to lie on top.
constexpr int kCards = 4;
constexpr char32_t kIconCheck = 0xE5CA;
constexpr glm::vec2 kCard{320, 600};

// Makes the object names distinct: indexed("card", 2) gives "card2".
std::string indexed(const char* field, int i) {
    return std::string(field).append(std::to_string(i));
}

CardGift& card(UiBuilder& ui, Object& box, int i, float x) {
    engine::Scene& scene = ui.scene();
    Object& o = scene.createObject(indexed("card", i), &box);
    UiBuilder::rect(o).place({0.5f, 0.5f}, {x, -20}, kCard);
    auto& c = o.addComponent<CardGift>();

    // The glow is created before the body so that it lies behind it. The negative insets push it
    // 14 units past every edge, 348 by 628 around a card of 320 by 600, and only that rim is seen.
    Object& glow = scene.createObject("checkCanCollect", &o);
    UiBuilder::rect(glow).stretch({-14, -14, -14, -14});
    auto& g = glow.addComponent<engine::Image>();
    g.setColor({1.0f, 0.86f, 0.30f, 0.95f});
    g.cornerRadius = 48.0f;
    // Decoration takes no pointer events, so the glow cannot catch a press meant for something
    // else.
    g.raycastTarget = false;
    c.checkCanCollect = &glow;

    Object& body = ui.panel(o, "body", {0.5f, 0.5f}, {0, 0}, kCard, UiBuilder::kPanelInner, 36);
    Object& stage =
        ui.panel(body, "stage", {0.5f, 1.0f}, {0, -150}, {260, 230}, {0.16f, 0.13f, 0.30f, 1.0f}, 30);
    c.skinIcon =
        &ui.icon(stage, "skinIcon", UiBuilder::kIconWardrobe, {0.5f, 0.5f}, {0, 0}, 170, UiBuilder::kWhite);
    c.nameText = &ui.label(body, "nameText", "Skin", 42, {0.5f, 1.0f}, {0, -310}, {300, 60});

    Object& track = scene.createObject("valueBar", &body);
    UiBuilder::rect(track).place({0.5f, 1.0f}, {0, -380}, {260, 44});
    auto& t = track.addComponent<engine::Image>();
    t.setColor({0.10f, 0.07f, 0.20f, 1.0f});
    t.cornerRadius = 22.0f;
    t.raycastTarget = false;
    Object& fill = scene.createObject("valueImage", &track);
    // Insets of 4 leave 252 by 36 inside the 260 by 44 track. The corner radii, 18 and 22, are
    // half of each height, so both ends are fully round.
    UiBuilder::rect(fill).stretch({4, 4, 4, 4});
    auto& f = fill.addComponent<engine::Image>();
    f.setColor(UiBuilder::kGreen);
    f.cornerRadius = 18.0f;
    // The horizontal fill makes the amount set by SetData show as the bar's length.
    f.fill = engine::Image::Fill::Horizontal;
    f.raycastTarget = false;
    c.valueImage = &f;
    // The count is a child of the track, created after the fill, so the text stays readable over
    // the bar.
    c.valueAdstext = &ui.label(track, "valueAdstext", "0/1 AD", 30, {0.5f, 0.5f}, {0, 1}, {250, 44});

    // The watch button, the take button and the owned mark share one place and size; SetData shows
    // exactly one of them at a time.
    engine::Button& get =
        ui.button(body, "getAdsButton", {0.5f, 0.0f}, {0, 80}, {250, 100}, UiBuilder::kOrange, 0, "", 0);
    // The button has no text of its own, so that a picture and a word fit side by side: the icon
    // spans 20 to 84 and the label 83 to 233 of the 250 units.
    ui.icon(get.object(), "video", UiBuilder::kIconVideo, {0.0f, 0.5f}, {52, 0}, 64, UiBuilder::kWhite);
    ui.label(get.object(), "label", "WATCH", 40, {0.0f, 0.5f}, {158, 2}, {150, 80});
    c.getAdsButton = &get;
    c.collectButton = &ui.button(body, "collectButton", {0.5f, 0.0f}, {0, 80}, {250, 100}, UiBuilder::kGreen,
                                 0, "TAKE", 46);

    Object& owned =
        ui.panel(body, "checkCollect", {0.5f, 0.0f}, {0, 80}, {250, 100}, {0.20f, 0.45f, 0.28f, 1.0f}, 34);
    ui.icon(owned, "tick", kIconCheck, {0.0f, 0.5f}, {52, 0}, 70, UiBuilder::kWhite);
    ui.label(owned, "label", "OWNED", 40, {0.0f, 0.5f}, {158, 2}, {150, 80});
    // Hidden from the start, so a new card does not look owned before SetData has run.
    owned.setActive(false);
    c.checkCollect = &owned;
    return c;
}

Object& buildPopup(engine::Scene& scene, Object* parent) {
    UiBuilder ui(scene);
    Object& root = ui.root("CardGiftPopup", parent, 0.65f);
    auto& menu = root.addComponent<CardGiftPopup>();
    menu._UILayer = toolkit::eUILayer::Popup;

    Object& box = ui.panel(root, "popup", {0.5f, 0.5f}, {0, -20}, {1480, 860});
    // onEnable scales this box alone, so the root around it keeps its size while the box grows in.
    menu.popup = &box;
    Object& ribbon = ui.panel(box, "ribbon", {0.5f, 1.0f}, {0, 0}, {520, 110}, UiBuilder::kRed, 40);
    ui.label(ribbon, "titleText", "CARD GIFTS", 54, {0.5f, 0.5f}, {0, 4}, {500, 100});
    ui.label(box, "hintText", "Watch videos anywhere in the game to fill the cards", 32, {0.5f, 1.0f},
             {0, -120}, {1200, 50}, {0.85f, 0.82f, 1.0f, 1.0f});
    // The centres fall at -540, -180, 180 and 540. A step of 360 leaves 40 units between cards 320
    // wide, and the outer edges at 700 stay inside the box's half width of 740. Another kCards
    // needs a new start and step to stay centred.
    for (int i = 0; i < kCards; ++i) menu.cards.push_back(&card(ui, box, i, -540.0f + 360.0f * i));
    menu.closeButton = &ui.roundButton(box, "closeButton", {1.0f, 1.0f}, {-10, -10}, 96, UiBuilder::kRed,
                                       UiBuilder::kIconClose);
    return root;
}

}  // namespace

// Hands over the builder function itself, which takes the scene and parent for each popup it
// builds.
void CardGiftPopup::RegisterTemplate() {
    engine::TemplateRegistry::instance().add(std::string("UI/").append(kIdentifier), buildPopup);
}

}  // namespace screens
