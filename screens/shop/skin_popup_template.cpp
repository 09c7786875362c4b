// SPDX-License-Identifier: MIT
// The shop's look: on the left a panel with four tabs (skins bought with coins, rescued skins,
// special skins, spirits) over a grid of portraits; on the right, under the turning hero, the
// name of what is looked at and its actions; the coins and the close button at the top right.
#include <string>

#include "data/catalogues/skins_data.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/shop/shop_portraits.h"
#include "screens/shop/skin_item.h"
#include "screens/shop/skin_popup.h"
#include "screens/shop/spirit_item.h"
#include "screens/style/ui_builder.h"
#include "services/boot/data_manager.h"
#include "toolkit/ui_anim/button_scaler.h"

namespace screens {

namespace {

using engine::Object;

// Builds the popup's object tree and wires it to its components. RegisterTemplate hands buildPopup
// to the registry; when run, it makes the panel and the tab pages, adds an entry for each skin and
// spirit of the catalogues, and stores references to them in SkinPopup, which later shows, hides
// and fills them. ShopPortraits sits on the same root and draws the pictures the entries name. The
// order matters: pages come before entries, and entries before the choice of the first selected
// button.
constexpr char32_t kIconCheck = 0xE86C;
constexpr char32_t kIconTry = 0xE8F4;  // an eye
constexpr char32_t kIconPets = 0xE91D;
constexpr char32_t kIconAuto = 0xE65F;
// The -390 and 260 in entry() centre exactly four columns, so a change here needs new numbers
// there.
constexpr int kColumns = 4;
constexpr glm::vec4 kWornGreen{0.30f, 0.85f, 0.40f, 1.0f};

// Picks the page for a skin. Kinds other than coin and rescue share tab 2; tab 3 is not returned,
// as it holds the spirits.
int tabOf(data::SkinType t) {
    switch (t) {
        case data::SkinType::coin:
            return 0;
        case data::SkinType::rescue:
            return 1;
        default:
            return 2;
    }
}

/// An entry's parts: the frame (the button's face), the portrait inside it, the marks and the
/// price line. Filled into a SkinItem or a SpiritItem.
template <class Item>
Item& entry(UiBuilder& ui, Object& page, const std::string& name, int slot) {
    // Slots fill each row from the left. Slot 5 is column 1 of row 1, so x is -390 + 260 = -130
    // and y is -150 - 270 = -420.
    const glm::vec2 at{-390.0f + 260.0f * static_cast<float>(slot % kColumns),
                       -150.0f - 270.0f * static_cast<float>(slot / kColumns)};
    Object& o = ui.scene().createObject(name, &page);
    UiBuilder::rect(o).place({0.5f, 1.0f}, at, {236, 252});
    auto& frame = o.addComponent<engine::Image>();
    frame.cornerRadius = 30.0f;
    auto& button = o.addComponent<engine::Button>();
    button.targetGraphic = &frame;
    o.addComponent<toolkit::ButtonScaler>();
    // `Item` must have the members used below under these very names, along with a spriteIdle
    // colour.
    auto& item = o.addComponent<Item>();
    item.sellectButton = &button;
    // The frame is both the button's face and the image an entry recolours when it is looked at.
    item.outImgSellect = &frame;
    frame.setColor(item.spriteIdle);

    Object& pic = ui.scene().createObject("avatar", &o);
    UiBuilder::rect(pic).place({0.5f, 1.0f}, {0, -110}, {208, 196});
    auto& avatar = pic.addComponent<engine::Image>();
    avatar.setColor(UiBuilder::kWhite);
    avatar.cornerRadius = 22.0f;
    // The portrait lies over the frame, so it lets presses through to the button beneath.
    avatar.raycastTarget = false;
    item.avatar = &avatar;
    // Starts empty; for a skin, SkinItem::Init writes the price, the way to get it or "Owned".
    item.priceText = &ui.label(o, "priceText", "", 30, {0.5f, 0.0f}, {0, 26}, {228, 40});
    item.priceText->outline = 2.0f;
    item.priceText->outlineColor = UiBuilder::kInk;
    Object& lock = ui.panel(o, "lockObj", {1.0f, 1.0f}, {-34, -34}, {56, 56}, UiBuilder::kInk, 28);
    ui.icon(lock, "icon", UiBuilder::kIconLock, {0.5f, 0.5f}, {0, 0}, 40, UiBuilder::kWhite);
    item.lockObj = &lock;
    Object& worn = ui.panel(o, "focus", {0.0f, 1.0f}, {34, -34}, {56, 56}, kWornGreen, 28);
    ui.icon(worn, "icon", kIconCheck, {0.5f, 0.5f}, {0, 0}, 44, UiBuilder::kWhite);
    item.focus = &worn;
    return item;
}

// `i` sets both the place in the row, with x at 150, 412, 674 and 936, and the slot in tabText. No
// click is added here: SkinPopup::onStart does that through the reference left in `into`.
Object& tabButton(UiBuilder& ui, Object& body, SkinPopup& menu, int i, const char* name, const char* caption,
                  char32_t glyph, engine::WeakRef<engine::Button>& into) {
    engine::Button& b = ui.button(body, name, {0.0f, 1.0f}, {150.0f + 262.0f * static_cast<float>(i), -74},
                                  {248, 92}, UiBuilder::kPanelInner, 0, "");
    ui.icon(b.object(), "icon", glyph, {0.0f, 0.5f}, {40, 0}, 46, UiBuilder::kWhite);
    auto& t = ui.label(b.object(), ("tabText" + std::to_string(i)).c_str(), caption, 34, {0.5f, 0.5f},
                       {24, 2}, {170, 80});
    menu.tabText[static_cast<std::size_t>(i)] = &t;
    into = &b;
    return b.object();
}

/// An action button with a video mark when it plays a rewarded video.
engine::Button& action(UiBuilder& ui, Object& root, const char* name, glm::vec2 at, glm::vec4 colour,
                       char32_t glyph, const std::string& caption, bool video) {
    // Places are counted from the bottom right corner, hence the negative x values passed in.
    engine::Button& b = ui.button(root, name, {1.0f, 0.0f}, at, {440, 118}, colour, glyph, caption, 44);
    if (video)
        ui.icon(b.object(), "videoIcon", UiBuilder::kIconVideo, {1.0f, 1.0f}, {-24, -22}, 40,
                UiBuilder::kGold);
    return b;
}

Object& buildPopup(engine::Scene& scene, Object* parent) {
    UiBuilder ui(scene);
    Object& root = ui.root("SkinPopup", parent);
    auto& menu = root.addComponent<SkinPopup>();
    menu._UILayer = toolkit::eUILayer::Popup;
    // On the root rather than on a page, so changing tabs does not switch it off.
    root.addComponent<ShopPortraits>();

    Object& body = ui.panel(root, "body", {0.0f, 0.5f}, {40, -10}, {1090, 1010}, UiBuilder::kPanel, 44);
    // With the pivot on the left edge, the x of 40 is where that edge rests. Slide takes this
    // place as the one to return to.
    UiBuilder::rect(body).pivot = {0.0f, 0.5f};
    menu.body = &body;
    tabButton(ui, body, menu, 0, "normalButton", "Skins", UiBuilder::kIconWardrobe, menu.normalButton);
    tabButton(ui, body, menu, 1, "rescueButton", "Rescue", kIconPets, menu.rescueButton);
    tabButton(ui, body, menu, 2, "specialButton", "Special", UiBuilder::kIconStar, menu.specialButton);
    tabButton(ui, body, menu, 3, "spiritButton", "Spirits", kIconAuto, menu.spiritButton);
    for (int i = 0; i < SkinPopup::kTabs; ++i) {
        Object& page = ui.scene().createObject(("tabSkin" + std::to_string(i)).c_str(), &body);
        UiBuilder::rect(page).place({0.5f, 1.0f}, {0, -540}, {1060, 860});
        menu.tabSkin[static_cast<std::size_t>(i)] = &page;
    }

    // Each tab counts its own slots, so a catalogue that mixes the kinds leaves no holes in the
    // grids.
    int slots[SkinPopup::kTabs] = {};
    // Without a DataManager the popup is still built, with empty pages.
    if (const auto* dm = services::DataManager::Instance()) {
        for (const auto& s : dm->skinsData.skinInform) {
            const int tab = tabOf(s.skintype);
            auto& item = entry<SkinItem>(ui, *menu.tabSkin[static_cast<std::size_t>(tab)].get(),
                                         "skinItem" + std::to_string(s.id), slots[tab]++);
            item.id = s.id;
            item.skinPopup = &menu;
            // Other kinds leave levelUnlockText unset, and SkinItem::Init then skips it.
            if (s.skintype == data::SkinType::rescue) {
                auto& lv = ui.label(item.object(), "levelUnlockText", "Lv " + std::to_string(s.levelUnlock),
                                    28, {1.0f, 0.0f}, {-40, 76}, {80, 36}, UiBuilder::kGold);
                lv.outline = 2.0f;
                lv.outlineColor = UiBuilder::kInk;
                item.levelUnlockText = &lv.object();
            }
            // The skins of all three tabs go into one list in catalogue order. SkinPopup looks
            // entries up by id, so this holds only while each id equals its place in the
            // catalogue.
            menu.skinItem.push_back(&item);
        }
        // Spirits fill tab 3 and a list of their own, under the same rule for ids.
        for (const auto& s : dm->spiritData.spiritInform) {
            auto& item = entry<SpiritItem>(ui, *menu.tabSkin[3].get(), "spiritItem" + std::to_string(s.id),
                                           slots[3]++);
            item.id = s.id;
            item.skinPopup = &menu;
            menu.spiritItem.push_back(&item);
        }
    }

    // The right side: coins, close, the viewed name and its actions.
    Object& coins = ui.panel(root, "coinBar", {1.0f, 1.0f}, {-330, -78}, {300, 96}, UiBuilder::kPanel, 48);
    ui.icon(coins, "icon", UiBuilder::kIconCoin, {0.0f, 0.5f}, {52, 0}, 80, UiBuilder::kGold);
    // The "0" is replaced by RefreshCoins when the popup is enabled.
    menu.coinText = &ui.label(coins, "coinText", "0", 46, {0.0f, 0.5f}, {170, 2}, {180, 80});
    menu.closeButton = &ui.roundButton(root, "closeButton", {1.0f, 1.0f}, {-90, -78}, 110, UiBuilder::kRed,
                                       UiBuilder::kIconClose);
    auto& name =
        ui.label(root, "skinNameText", "", 64, {1.0f, 0.0f}, {-400, 420}, {600, 90}, UiBuilder::kWhite);
    name.outline = 4.0f;
    name.outlineColor = UiBuilder::kInk;
    menu.skinNameText = &name;

    // Buy, unlock, spirit and coin video share the first place, because each case in ActiveButton
    // shows at most one of them. The trial can stand beside another action, so it has the second
    // place to itself.
    const glm::vec2 first{-400, 290}, second{-400, 150};
    engine::Button& buy = action(ui, root, "buyButton", first, UiBuilder::kOrange, 0, "", false);
    ui.icon(buy.object(), "coinIcon", UiBuilder::kIconCoin, {0.0f, 0.5f}, {70, 0}, 70, UiBuilder::kGold);
    menu.coinTxt = &ui.label(buy.object(), "coinTxt", "0", 52, {0.5f, 0.5f}, {40, 2}, {300, 100});
    menu.coinTxt->outline = 3.0f;
    menu.coinTxt->outlineColor = UiBuilder::kInk;
    menu.buyButton = &buy;
    menu.unlockButton =
        &action(ui, root, "unlockButton", first, UiBuilder::kGreen, UiBuilder::kIconLock, "Unlock", true);
    engine::Button& spirit = action(ui, root, "getSpiritButton", first, UiBuilder::kPurple, 0, "", true);
    // ActiveButton replaces this with the videos watched and needed, such as "1 / 3", when a
    // locked spirit is viewed.
    menu.valueSpiritText =
        &ui.label(spirit.object(), "valueSpiritText", "0 / 0", 48, {0.5f, 0.5f}, {0, 2}, {400, 100});
    menu.getSpiritButton = &spirit;
    engine::Button& coinAds = action(ui, root, "coinAdsButton", first, UiBuilder::kBlue, 0, "", true);
    ui.icon(coinAds.object(), "coinIcon", UiBuilder::kIconCoin, {0.0f, 0.5f}, {70, 0}, 70, UiBuilder::kGold);
    menu.coinAdsTxt = &ui.label(coinAds.object(), "coinAdsTxt", "+0", 52, {0.5f, 0.5f}, {40, 2}, {300, 100},
                                UiBuilder::kGold);
    menu.coinAdsButton = &coinAds;
    menu.tryButton =
        &action(ui, root, "tryButton", second, UiBuilder::kPurple, kIconTry, "Try 1 level", true);
    menu.unlockInform = &ui.label(root, "unlockInform", "", 30, {1.0f, 0.0f}, {-400, 50}, {600, 50});

    // front() needs a list that is not empty; with no skins, firstSelected is left as it was.
    if (!menu.skinItem.empty()) menu.firstSelected = menu.skinItem.front()->sellectButton.get();
    return root;
}

}  // namespace

// Only hands buildPopup over; the tree is built when the registry runs it, so this call has to
// come before the popup is first asked for.
void SkinPopup::RegisterTemplate() {
    engine::TemplateRegistry::instance().add(std::string("UI/").append(kIdentifier), buildPopup);
}

}  // namespace screens
