// SPDX-License-Identifier: MIT
// The lucky wheel's look: a gold rim with bulbs, eight slots in two alternating colours with
// their amounts and pictures turned outwards, a hub, a pointer at the top, light rays behind the
// wheel while it turns, the spin button (free or for a video) and the reward panel.
#include <string>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/spin/spin_burst.h"
#include "screens/spin/spin_popup.h"
#include "screens/style/ui_builder.h"

namespace screens {

namespace {

using engine::Object;

// Builds the object tree of the spin popup and hands its parts to the SpinPopup component.
// buildPopup makes the root, the box and the spin button, while wheel and rewardPanel add the rest
// and fill the menu's references as they go. Whatever hangs under rotateRoot turns with the wheel;
// rim, bulbs, hub and pointer belong to the holder and stand still. The slot lists are filled in
// slot order, because SpinPopup indexes them by slot number.
constexpr float kWheel = 560.0f;
constexpr char32_t kIconPointer = 0xE5C5;
constexpr glm::vec4 kSlotA{0.55f, 0.30f, 0.90f, 1.0f};
constexpr glm::vec4 kSlotB{0.98f, 0.42f, 0.62f, 1.0f};
constexpr glm::vec4 kRim{0.98f, 0.76f, 0.20f, 1.0f};

std::string indexed(const char* field, int i) {
    return std::string(field).append(std::to_string(i));
}

/// A disc of `size` at the centre of `parent`.
engine::Image& disc(engine::Scene& scene, Object& parent, const std::string& name, float size,
                    glm::vec4 colour, glm::vec2 at = {0, 0}) {
    Object& o = scene.createObject(name, &parent);
    UiBuilder::rect(o).place({0.5f, 0.5f}, at, {size, size});
    auto& img = o.addComponent<engine::Image>();
    img.setColor(colour);
    // A radius of half the side rounds the square into a circle.
    img.cornerRadius = size * 0.5f;
    // Decoration must not catch taps meant for the buttons.
    img.raycastTarget = false;
    return img;
}

/// A 45° sector of a disc centred on the direction `degrees` clockwise from the top. The radial
/// fill keeps the eighth of the disc that starts at its bottom and runs clockwise (centred on
/// 202.5°), which the rotation then carries round.
engine::Image& sector(engine::Scene& scene, Object& wheel, const std::string& name, float degrees,
                      glm::vec4 colour, float size = kWheel, float share = 0.125f) {
    engine::Image& img = disc(scene, wheel, name, size, colour);
    img.fill = engine::Image::Fill::Radial360;
    img.fillAmount = share;
    // The first two terms bring the middle of the fill to the top, and subtracting degrees moves
    // it clockwise. For slot 1 that is 180 + 22.5 - 45 = 157.5, which carries the middle from
    // 202.5 to 45.
    img.object().transform().setLocalEulerAngles({0, 0, 180.0f + share * 180.0f - degrees});
    return img;
}

// Has to agree with prizeOf in the popup, which pays lives on slots 1, 4 and 6; a change in one
// needs the same change in the other.
char32_t slotIcon(int slot) {
    if (slot == SpinPopup::kSlots - 1) return UiBuilder::kIconWardrobe;
    return slot == 1 || slot == 4 || slot == 6 ? UiBuilder::kIconHeart : UiBuilder::kIconCoin;
}

void wheel(UiBuilder& ui, Object& holder, SpinPopup& menu) {
    engine::Scene& scene = ui.scene();
    Object& rays = scene.createObject("rayTop", &holder);
    UiBuilder::rect(rays).place({0.5f, 0.5f}, {0, 0}, {980, 980});
    // Twelve rays 30 degrees apart, each 0.04 of a circle or 14.4 degrees wide, so the gaps are
    // about as wide as the rays.
    for (int i = 0; i < 12; ++i)
        sector(scene, rays, "ray", 30.0f * i, {1.0f, 0.86f, 0.35f, 0.30f}, 980, 0.04f);
    // Stays off until SpinRotate shows it.
    rays.setActive(false);
    menu.rayTop = &rays;

    disc(scene, holder, "rim", kWheel + 70, kRim);
    disc(scene, holder, "rimInner", kWheel + 16, {0.45f, 0.22f, 0.10f, 1.0f});
    for (int i = 0; i < 16; ++i) {
        // The radius is 280 + 18 = 298, so a bulb of size 20 reaches from 288 to 308 and sits on
        // the gold band between the inner disc (288) and the rim's edge (315).
        const float a = glm::radians(22.5f * i), r = kWheel * 0.5f + 18;
        disc(scene, holder, "bulb", 20, i % 2 ? UiBuilder::kWhite : glm::vec4(1.0f, 0.95f, 0.55f, 1.0f),
             {std::sin(a) * r, std::cos(a) * r});
    }

    Object& root = scene.createObject("rotateRoot", &holder);
    UiBuilder::rect(root).place({0.5f, 0.5f}, {0, 0}, {kWheel, kWheel});
    menu.rotateRoot = &root;
    // Slot i is centred 45·i degrees clockwise from the top, the layout SlotOf relies on. With an
    // even number of slots the two colours also alternate where the last meets the first.
    for (int i = 0; i < SpinPopup::kSlots; ++i)
        sector(scene, root, indexed("slot", i), 45.0f * i, i % 2 ? kSlotB : kSlotA);
    // One pale, half-transparent sector over each slot, hidden until SetDataValue lights the
    // winner.
    for (int i = 0; i < SpinPopup::kSlots; ++i) {
        engine::Image& lit =
            sector(scene, root, indexed("focusBg", i), 45.0f * i, {1.0f, 1.0f, 0.85f, 0.55f});
        lit.object().setActive(false);
        menu.focusBg.push_back(&lit.object());
    }
    // Thin spokes between the slots.
    for (int i = 0; i < SpinPopup::kSlots; ++i) {
        Object& spoke = scene.createObject("spoke", &root);
        // The extra 22.5 degrees, half a slot, put the spoke on the border between slot i and the
        // next.
        spoke.transform().setLocalEulerAngles({0, 0, -45.0f * i - 22.5f});
        UiBuilder::rect(spoke).place({0.5f, 0.5f}, {0, 0}, {kWheel, kWheel});
        Object& line = scene.createObject("line", &spoke);
        // The holder turns about the wheel's centre, so the line is moved out by half its length:
        // centred at 140 and 280 long, it runs from the centre to the edge.
        UiBuilder::rect(line).place({0.5f, 0.5f}, {0, kWheel * 0.25f}, {6, kWheel * 0.5f});
        auto& img = line.addComponent<engine::Image>();
        img.setColor({1.0f, 0.92f, 0.6f, 0.9f});
        img.raycastTarget = false;
    }
    for (int i = 0; i < SpinPopup::kSlots; ++i) {
        // The slot's face turns outwards: up in its holder is away from the hub.
        Object& face = scene.createObject(indexed("slotFace", i), &root);
        // Turned by the same angle as its sector, so the icon and label below can use one fixed
        // position for every slot.
        face.transform().setLocalEulerAngles({0, 0, -45.0f * i});
        UiBuilder::rect(face).place({0.5f, 0.5f}, {0, 0}, {kWheel, kWheel});
        const glm::vec4 colour = slotIcon(i) == UiBuilder::kIconHeart      ? UiBuilder::kHeart
                                 : slotIcon(i) == UiBuilder::kIconWardrobe ? UiBuilder::kGreen
                                                                           : UiBuilder::kGold;
        // The icon spans 178 to 238 units from the centre and the label 108 to 168, so both fit
        // between the hub (70) and the wheel's edge (280).
        ui.icon(face, "icon", slotIcon(i), {0.5f, 0.5f}, {0, 208}, 60, colour);
        // The "0" only holds the place until onEnable writes the amounts.
        menu.valueText.push_back(
            &ui.label(face, indexed("valueText", i).c_str(), "0", 44, {0.5f, 0.5f}, {0, 138}, {180, 60}));
    }
    // Made after the spokes, to cover the point where they meet.
    disc(scene, holder, "hub", 140, kRim);
    disc(scene, holder, "hubInner", 104, {0.98f, 0.55f, 0.20f, 1.0f});
    ui.icon(holder, "hubStar", UiBuilder::kIconStar, {0.5f, 0.5f}, {0, 0}, 80, UiBuilder::kWhite);
    // The same glyph as the pointer, 8 units lower, gives the shadow.
    ui.icon(holder, "pointerShadow", kIconPointer, {0.5f, 0.5f}, {0, kWheel * 0.5f - 8}, 300,
            {0, 0, 0, 0.35f});
    ui.icon(holder, "pointer", kIconPointer, {0.5f, 0.5f}, {0, kWheel * 0.5f}, 300, UiBuilder::kRed);

    Object& sparks = scene.createObject("burst", &holder);
    // 190 units above the centre, inside the slot that has stopped under the pointer.
    UiBuilder::rect(sparks).place({0.5f, 0.5f}, {0, kWheel * 0.5f - 90}, {10, 10});
    auto& burst = sparks.addComponent<SpinBurst>();
    // Gold sparks have odd numbers, the ones SpinBurst sends out less far, so the ring shows a
    // white outer and a gold inner circle.
    for (int i = 0; i < 14; ++i)
        burst.sparks.push_back(&ui.icon(sparks, "spark", UiBuilder::kIconStar, {0.5f, 0.5f}, {0, 0}, 58,
                                        i % 2 ? UiBuilder::kGold : UiBuilder::kWhite));
    // Play switches it on and its tween switches it off again.
    sparks.setActive(false);
    menu.burst = &burst;
}

void rewardPanel(UiBuilder& ui, Object& root, SpinPopup& menu) {
    Object& panel = ui.root("reward", &root, 0.55f);
    Object& box = ui.panel(panel, "rewardBox", {0.5f, 0.5f}, {0, 0}, {620, 560}, UiBuilder::kPanel);
    Object& ribbon = ui.panel(box, "ribbon", {0.5f, 1.0f}, {0, 0}, {440, 100}, UiBuilder::kGold, 40);
    ui.label(ribbon, "titleText", "YOU WON!", 52, {0.5f, 0.5f}, {0, 4}, {420, 90});
    // Coin and gold are only the starting look; SetDataValue sets icon and colour for each prize.
    engine::Image& icon =
        ui.icon(box, "collectIcon", menu.coinSprite, {0.5f, 0.5f}, {0, 60}, 190, UiBuilder::kGold);
    menu.collectIcon = &icon;
    menu.collectText =
        &ui.label(box, "collectText", "+0", 80, {0.5f, 0.5f}, {0, -90}, {500, 100}, UiBuilder::kGold);
    // With the second button the row runs from -230 to 230 with a gap of 20, so the two unequal
    // buttons are centred as a pair.
    menu.collectButton = &ui.button(box, "collectButton", {0.5f, 0.0f}, {-70, 90}, {320, 110},
                                    UiBuilder::kGreen, 0, "COLLECT", 48);
    menu.collectX2Button = &ui.button(box, "collectX2Button", {0.5f, 0.0f}, {170, 90}, {120, 110},
                                      UiBuilder::kBlue, 0, "OK", 44);
    // SpinPopup takes an active panel to mean that a prize is on show, so it must start inactive.
    panel.setActive(false);
    menu.reward = &panel;
}

Object& buildPopup(engine::Scene& scene, Object* parent) {
    UiBuilder ui(scene);
    Object& root = ui.root("SpinPopup", parent, 0.65f);
    auto& menu = root.addComponent<SpinPopup>();
    menu._UILayer = toolkit::eUILayer::Popup;

    Object& box = ui.panel(root, "popup", {0.5f, 0.5f}, {0, -20}, {960, 960});
    // Only the box grows in when the popup opens; the root around it keeps its size.
    menu.popup = &box;
    Object& holder = scene.createObject("wheel", &box);
    UiBuilder::rect(holder).place({0.5f, 0.5f}, {0, 50}, {kWheel, kWheel});
    wheel(ui, holder, menu);
    Object& ribbon = ui.panel(box, "ribbon", {0.5f, 1.0f}, {0, 10}, {520, 110}, UiBuilder::kPurple, 40);
    ui.label(ribbon, "titleText", "LUCKY SPIN", 54, {0.5f, 0.5f}, {0, 4}, {500, 100});

    engine::Button& spin =
        ui.button(box, "spinButton", {0.5f, 0.0f}, {0, 70}, {400, 120}, UiBuilder::kGreen, 0, "SPIN", 64);
    menu.spinButton = &spin;
    // Icon and "FREE" badge both belong to the spin button, and CheckCanSpin shows one or the
    // other.
    menu.adsIcon = &ui.icon(spin.object(), "adsIcon", UiBuilder::kIconVideo, {0.0f, 0.5f}, {66, 0}, 76,
                            UiBuilder::kWhite)
                        .object();
    Object& free =
        ui.panel(spin.object(), "freeText", {1.0f, 1.0f}, {-20, 6}, {130, 56}, UiBuilder::kRed, 28);
    ui.label(free, "label", "FREE", 34, {0.5f, 0.5f}, {0, 2}, {120, 50});
    menu.freeText = &free;
    menu.closeButton = &ui.roundButton(box, "closeButton", {1.0f, 1.0f}, {-10, -10}, 96, UiBuilder::kRed,
                                       UiBuilder::kIconClose);
    // Placed under the root, not in the box, so the panel covers the whole popup and is not scaled
    // with the box.
    rewardPanel(ui, root, menu);
    return root;
}

}  // namespace

// Must run before the popup is requested from the registry by this key.
void SpinPopup::RegisterTemplate() {
    engine::TemplateRegistry::instance().add(std::string("UI/").append(kIdentifier), buildPopup);
}

}  // namespace screens
