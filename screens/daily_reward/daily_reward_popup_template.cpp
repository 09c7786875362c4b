// SPDX-License-Identifier: MIT
// The daily reward's look: seven day cards (four above, two and the wide skin day below), each
// with its caption, picture and amount, a gold glow around the claimable one and a green tick on
// the collected ones; the claim buttons under them; the counter strip the pictures fly to.
#include <string>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/daily_reward/daily_reward_popup.h"
#include "screens/style/ui_builder.h"
#include "toolkit/ui_anim/star_ui_fly.h"

namespace screens {

namespace {

using engine::Object;

// Builds the daily reward popup's object tree and hands the popup component references to the
// parts it changes later. buildPopup makes the root and the menu first, then the cards, the claim
// area, the counter strip and the flying pictures, each helper storing what it creates in the
// menu. The per-day lists are filled by appending, so the cards have to be made in day order.
// Glows, ticks, counters and pictures start hidden, and the popup's own methods show them when
// needed.
constexpr int kCoinPictures = 8;
constexpr char32_t kIconCheck = 0xE5CA;
constexpr glm::vec4 kDayFace{0.30f, 0.25f, 0.52f, 1.0f};

// Gives each day's objects their own names: "focus" and 2 make "focus2".
std::string indexed(const char* field, int i) {
    return std::string(field).append(std::to_string(i));
}

// Appends exactly one entry to each per-day list, so the call for day i must be the i-th, counting
// from zero. A skipped or swapped call would light, tick or label the wrong card.
void dayCard(UiBuilder& ui, Object& box, DailyRewardPopup& menu, int i, glm::vec2 at, glm::vec2 size) {
    engine::Scene& scene = ui.scene();
    Object& card = scene.createObject(indexed("day", i), &box);
    UiBuilder::rect(card).place({0.5f, 0.5f}, at, size);

    Object& glow = scene.createObject(indexed("focus", i), &card);
    // The glow reaches 16 units past the card on each side, so a rim stays visible round the body:
    // 282 by 302 for a card of 250 by 270.
    UiBuilder::rect(glow).stretch({-16, -16, -16, -16});
    auto& g = glow.addComponent<engine::Image>();
    g.setColor({1.0f, 0.86f, 0.30f, 0.95f});
    g.cornerRadius = 46.0f;
    g.raycastTarget = false;
    glow.setActive(false);
    menu.focus.push_back(&glow);

    Object& body = ui.panel(card, indexed("bgDay", i).c_str(), {0.5f, 0.5f}, {0, 0}, size, kDayFace, 32);
    engine::Transform* face = body.transform().find("face");
    // The popup recolours the panel's "face" child. If there is none, a null entry still goes in,
    // which keeps the later days at their right index.
    menu.bgDay.push_back(face ? face->object().getComponent<engine::Image>() : nullptr);

    const bool skin = i == DailyRewardPopup::kDays - 1;
    menu.textDay.push_back(&ui.label(body, indexed("textDay", i).c_str(), "DAY " + std::to_string(i + 1), 34,
                                     {0.5f, 1.0f}, {0, -32}, {size.x - 20, 50})
                                .object());
    // Days 1 and 4 must match the Life entries of kDayKind, and the last day its Skin entry; the
    // picture is chosen here apart from the reward itself.
    const char32_t glyph = skin                 ? UiBuilder::kIconWardrobe
                           : (i == 1 || i == 4) ? UiBuilder::kIconHeart
                                                : UiBuilder::kIconCoin;
    const glm::vec4 colour = skin                 ? UiBuilder::kGreen
                             : (i == 1 || i == 4) ? UiBuilder::kHeart
                                                  : UiBuilder::kGold;
    menu.itemIcon.push_back(&ui.icon(body, indexed("itemIcon", i).c_str(), glyph, {0.5f, 0.5f}, {0, 4},
                                     skin ? 130.0f : 100.0f, colour)
                                 .object());
    // The "+0" is a placeholder that onEnable replaces with the tuned amount, or with "Unlock" on
    // the last day.
    menu.valueText.push_back(
        &ui.label(body, indexed("valueText", i).c_str(), "+0", 40, {0.5f, 0.0f}, {0, 36}, {size.x - 20, 56}));

    Object& tick = scene.createObject(indexed("checkCollected", i), &card);
    UiBuilder::rect(tick).place({1.0f, 1.0f}, {-18, -18}, {64, 64});
    auto& t = tick.addComponent<engine::Image>();
    t.setColor(UiBuilder::kGreen);
    t.cornerRadius = 32.0f;
    t.icon = kIconCheck;
    t.iconColor = UiBuilder::kWhite;
    t.raycastTarget = false;
    // Has to start hidden, because CheckCanCollect only turns ticks on and never off.
    tick.setActive(false);
    menu.checkCollected.push_back(&tick);
}

/// One counter of the strip (icon and total), both counters in the same place.
Object& counter(UiBuilder& ui, Object& strip, const char* name, char32_t glyph, glm::vec4 colour,
                engine::WeakRef<Object>& icon, engine::WeakRef<engine::Text>& total, const char* totalName,
                const char* iconName) {
    Object& o = ui.panel(strip, name, {0.5f, 0.5f}, {0, 0}, {330, 96}, UiBuilder::kPanel, 48);
    // This icon is the target the pictures fly to, so it is returned along with the total.
    icon = &ui.icon(o, iconName, glyph, {0.0f, 0.5f}, {52, 0}, 84, colour).object();
    total = &ui.label(o, totalName, "0", 46, {0.0f, 0.5f}, {190, 2}, {220, 80});
    // Both counters sit on the same spot, and Fly shows the one that fits the reward.
    o.setActive(false);
    return o;
}

void pictures(UiBuilder& ui, Object& root, const char* name, int count, char32_t glyph, glm::vec4 colour,
              std::vector<engine::WeakRef<toolkit::StarUIFly>>& into) {
    for (int i = 0; i < count; ++i) {
        // The pictures hang on the root and not on the box or the strip, whose scales are
        // animated. Their position here does not matter, since Fly moves each one over the claimed
        // card before showing it.
        engine::Image& img = ui.icon(root, name, glyph, {0.0f, 0.0f}, {0, 0}, 70, colour);
        into.push_back(&img.object().addComponent<toolkit::StarUIFly>());
        img.object().setActive(false);
    }
}

Object& buildPopup(engine::Scene& scene, Object* parent) {
    UiBuilder ui(scene);
    Object& root = ui.root("DailyRewardPopup", parent, 0.65f);
    auto& menu = root.addComponent<DailyRewardPopup>();
    menu._UILayer = toolkit::eUILayer::Popup;

    Object& box = ui.panel(root, "popup", {0.5f, 0.5f}, {0, -20}, {1240, 880});
    menu.popup = &box;
    Object& ribbon = ui.panel(box, "ribbon", {0.5f, 1.0f}, {0, 0}, {560, 110}, UiBuilder::kOrange, 40);
    ui.label(ribbon, "titleText", "DAILY REWARD", 54, {0.5f, 0.5f}, {0, 4}, {540, 100});

    const glm::vec2 card{250, 270};
    // The centres are at x -420, -140, 140 and 420, which leaves 30 units between cards 250 wide.
    for (int i = 0; i < 4; ++i) dayCard(ui, box, menu, i, {-420.0f + 280.0f * i, 190}, card);
    dayCard(ui, box, menu, 4, {-420, -110}, card);
    dayCard(ui, box, menu, 5, {-140, -110}, card);
    // Fills the third and fourth columns: 280 ± 265 runs from 15 to 545, the same outer edges as
    // the two cards above it.
    dayCard(ui, box, menu, 6, {280, -110}, {530, 270});

    Object& holder = scene.createObject("button", &box);
    // Shares its place with comeBackText below. CheckCanCollect shows this holder when a claim is
    // possible and the text when it is not, so the two do not overlap.
    UiBuilder::rect(holder).place({0.5f, 0.0f}, {0, 110}, {900, 140});
    menu.button = &holder;
    // The x of -200 equals the default claimOffset, which CheckCanCollect writes back on days that
    // can be doubled. A change here needs the same change there.
    menu.claimButton = &ui.button(holder, "claimButton", {0.5f, 0.5f}, {-200, 0}, {340, 120},
                                  UiBuilder::kGreen, 0, "CLAIM", 54);
    // Made with no caption or icon of its own; the two calls below place them by hand, side by
    // side.
    engine::Button& x2 =
        ui.button(holder, "claimX2Button", {0.5f, 0.5f}, {200, 0}, {340, 120}, UiBuilder::kOrange, 0, "", 0);
    ui.icon(x2.object(), "video", UiBuilder::kIconVideo, {0.0f, 0.5f}, {70, 0}, 76, UiBuilder::kWhite);
    ui.label(x2.object(), "label", "CLAIM x2", 44, {0.0f, 0.5f}, {210, 2}, {210, 90});
    menu.claimX2Button = &x2;
    menu.comeBackText =
        &ui.label(box, "comeBackText", "", 44, {0.5f, 0.0f}, {0, 110}, {900, 80}, {0.85f, 0.82f, 1.0f, 1.0f});
    menu.closeButton = &ui.roundButton(box, "closeButton", {1.0f, 1.0f}, {-10, -10}, 96, UiBuilder::kRed,
                                       UiBuilder::kIconClose);

    Object& strip = scene.createObject("daylyAnim", &root);
    UiBuilder::rect(strip).place({0.0f, 1.0f}, {200, -70}, {330, 96});
    // Starts at zero size, and ShowCoin scales it up for a flight and down again afterwards.
    strip.transform().setLocalScale(glm::vec3(0.0f));
    menu.daylyAnim = &strip;
    menu.coin = &counter(ui, strip, "coin", UiBuilder::kIconCoin, UiBuilder::kGold, menu.coinIcon,
                         menu.coinText, "coinTotal", "coinIcon");
    menu.life = &counter(ui, strip, "life", UiBuilder::kIconHeart, UiBuilder::kHeart, menu.lifeIcon,
                         menu.lifeText, "lifeTotal", "lifeIcon");

    pictures(ui, root, "coinFx", kCoinPictures, UiBuilder::kIconCoin, UiBuilder::kGold, menu.coinFx);
    // Uses the same constant that caps the life pictures in Fly, so each one built here gets its
    // turn.
    pictures(ui, root, "lifeFx", DailyRewardPopup::kLifePictures, UiBuilder::kIconHeart, UiBuilder::kHeart,
             menu.lifeFx);
    return root;
}

}  // namespace

void DailyRewardPopup::RegisterTemplate() {
    // The builder is passed on uncalled; each call of it makes a new root with its own menu and
    // lists.
    engine::TemplateRegistry::instance().add(std::string("UI/").append(kIdentifier), buildPopup);
}

}  // namespace screens
