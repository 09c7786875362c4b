// SPDX-License-Identifier: MIT
// The level map's look: a body in the colours of the shown world, its name on a ribbon, a grid
// of twenty level buttons with arrows to the other worlds on either side, and a close button.
// Boss levels are red with a flame, rescue levels carry a paw; the frontier level wears a gold
// frame, finished ones a star, later ones a lock.
#include <string>

#include "data/catalogues/level_progress.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "gameplay/models/world_theme.h"
#include "screens/level_select/sellect_level_click.h"
#include "screens/level_select/sellect_level_popup.h"
#include "screens/style/ui_builder.h"
#include "services/boot/data_manager.h"

namespace screens {

namespace {

using engine::Object;
using gameplay::WorldTheme;

// Builds the level map's object tree in code and registers the builder as a template.
// RegisterTemplate hands buildPopup to the registry; when run, it creates the root with its menu
// component, then a panel per page, and calls levelButton for the twenty levels of each. typeOf
// takes a level's kind from the DataManager, and WorldTheme gives the colours. What is created is
// stored in the fields of SellectLevelPopup and SellectLevelClick, which are how those components
// reach it later. No player progress is read here, so the tag, star and lock are created on each
// button alike.
constexpr char32_t kIconFlame = 0xE80E;
constexpr char32_t kIconPaw = 0xE91D;
constexpr char32_t kIconLeft = 0xE5CB;
constexpr char32_t kIconRight = 0xE5CC;
constexpr int kColumns = 5;

// Scales brightness only: alpha stays as it was, so a darkened panel is no more see-through than
// its source colour.
glm::vec4 shade(glm::vec4 c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

// Levels count from 1 and the table from 0. Without a DataManager, or past the end of the table, a
// level counts as a plain one; level 0 also ends there, because −1 turns into a huge unsigned
// index.
data::LevelTypeP typeOf(int level) {
    const auto* dm = services::DataManager::Instance();
    if (!dm) return data::LevelTypeP::level;
    const auto i = static_cast<std::size_t>(level - 1);
    return i < dm->levelData.levelinform.size() ? dm->levelData.levelinform[i].levelType
                                                : data::LevelTypeP::level;
}

SellectLevelClick& levelButton(UiBuilder& ui, Object& grid, int level, const WorldTheme::Look& look) {
    // The slot restarts at 0 on each page, so levels 1, 21 and 41 share the top left place. Level
    // 8 has slot 7, which is column 2 of row 1, at (0, 85); level 20 has slot 19 and sits at (500,
    // −255). The offsets are from the grid's middle, so a change to kColumns or the spacing needs
    // a new starting corner.
    const int slot = (level - 1) % SellectLevelPopup::kLevelsPerPage;
    const glm::vec2 at{-500.0f + 250.0f * static_cast<float>(slot % kColumns),
                       255.0f - 170.0f * static_cast<float>(slot / kColumns)};
    const data::LevelTypeP type = typeOf(level);
    const bool boss = type == data::LevelTypeP::boss;
    const bool rescue = type == data::LevelTypeP::rescue;
    // Snow is too pale to read a lock on: the crystal world's buttons take its crystal colour.
    const bool pale = look.top.r + look.top.g + look.top.b > 2.4f;
    const glm::vec4 colour = boss ? UiBuilder::kRed : pale ? look.accent : shade(look.top, 1.05f);
    const std::string name = "levelButton" + std::to_string(level);
    engine::Button& b = ui.button(grid, name.c_str(), {0.5f, 0.5f}, at, {210, 140}, colour, 0, "");
    Object& o = b.object();
    auto& click = o.addComponent<SellectLevelClick>();
    click.level = level;
    click.sellectButton = &b;

    // The frontier level wears a gold tag: it is where the play button leads.
    Object& tag = ui.scene().createObject("currentMark", &o);
    UiBuilder::rect(tag).place({0.5f, 1.0f}, {0, 4}, {130, 40});
    auto& tagImg = tag.addComponent<engine::Image>();
    tagImg.setColor(UiBuilder::kGold);
    tagImg.cornerRadius = 20.0f;
    // The tag overlaps the button's top edge; as no raycast target it leaves pointer hits there to
    // the button.
    tagImg.raycastTarget = false;
    ui.label(tag, "hereText", "PLAY", 28, {0.5f, 0.5f}, {0, 1}, {130, 40}, UiBuilder::kInk);
    auto& frame = tag;
    click.currentMark = &frame;

    click.levelText = &ui.label(o, "levelText", std::to_string(level), 64, {0.5f, 0.5f}, {0, 6}, {200, 90});
    click.levelText->outline = 3.0f;
    click.levelText->outlineColor = shade(boss ? UiBuilder::kRed : look.side, 0.55f);
    click.checkComplete =
        &ui.icon(o, "checkComplete", UiBuilder::kIconStar, {1.0f, 0.0f}, {-30, 28}, 44, UiBuilder::kGold)
             .object();
    // The lock is centred over the number and partly transparent, so the number still shows
    // through it.
    click.lockObj = &ui.icon(o, "lockObj", UiBuilder::kIconLock, {0.5f, 0.5f}, {0, 0}, 70,
                             glm::vec4(UiBuilder::kInk.r, UiBuilder::kInk.g, UiBuilder::kInk.b, 0.6f))
                         .object();
    if (boss) {
        ui.icon(o, "bossMark", kIconFlame, {0.0f, 1.0f}, {30, -28}, 44, UiBuilder::kGold);
        ui.label(o, "bossText", "BOSS", 22, {0.5f, 0.0f}, {0, 16}, {120, 28});
    } else if (rescue) {
        ui.icon(o, "rescueMark", kIconPaw, {0.0f, 1.0f}, {30, -28}, 44, UiBuilder::kWhite);
        ui.label(o, "rescueText", "RESCUE", 22, {0.5f, 0.0f}, {0, 16}, {140, 28});
    }
    return click;
}

// The page loop must run in level order: levelButton is filled by push_back, and element n − 1 has
// to be level n. Page 1 with i = 3 gives level 23, stored at index 22.
Object& buildPopup(engine::Scene& scene, Object* parent) {
    UiBuilder ui(scene);
    Object& root = ui.root("SellectLevelPopup", parent, 0.6f);
    auto& menu = root.addComponent<SellectLevelPopup>();
    menu._UILayer = toolkit::eUILayer::Popup;

    Object& box = ui.panel(root, "popup", {0.5f, 0.5f}, {0, -20}, {1560, 900}, UiBuilder::kPanel, 50);
    menu.popup = &box;
    for (int p = 0; p < SellectLevelPopup::kPages; ++p) {
        // The first level of the page (1, 21 or 41) picks the world whose colours the whole page
        // wears.
        const auto& look = WorldTheme::look(WorldTheme::forLevel(p * SellectLevelPopup::kLevelsPerPage + 1));
        const std::string name = "page" + std::to_string(p);
        // The backdrop is 65% darkened sky and 35% darkened side colour. A channel of 0.8 in the
        // sky and 0.4 in the side gives 0.56 × 0.65 + 0.2 × 0.35 = 0.434.
        Object& page = ui.panel(box, name.c_str(), {0.5f, 0.5f}, {0, -30}, {1440, 740},
                                glm::mix(shade(look.skyTop, 0.7f), shade(look.side, 0.5f), 0.35f), 40);
        ui.panel(page, "ground", {0.5f, 0.0f}, {0, 60}, {1440, 120}, shade(look.side, 0.8f), 40);
        for (int i = 1; i <= SellectLevelPopup::kLevelsPerPage; ++i) {
            const int level = p * SellectLevelPopup::kLevelsPerPage + i;
            menu.levelButton.push_back(&levelButton(ui, page, level, look));
        }
        menu.page[static_cast<std::size_t>(p)] = &page;
        // Only the first page starts active, which agrees with page_ starting at 0.
        page.setActive(p == 0);
    }
    // The ribbon, the arrows and the close button are children of the box, not of a page, so they
    // stay when a page is hidden. The title is left empty here because it depends on the page
    // shown.
    Object& ribbon = ui.panel(box, "ribbon", {0.5f, 1.0f}, {0, 0}, {760, 110}, UiBuilder::kOrange, 40);
    menu.pageTitle = &ui.label(ribbon, "pageTitle", "", 50, {0.5f, 0.5f}, {0, 4}, {740, 100});
    menu.prevPageButton =
        &ui.roundButton(box, "prevPageButton", {0.0f, 0.5f}, {20, -30}, 110, UiBuilder::kBlue, kIconLeft);
    menu.nextPageButton =
        &ui.roundButton(box, "nextPageButton", {1.0f, 0.5f}, {-20, -30}, 110, UiBuilder::kBlue, kIconRight);
    menu.closeButton = &ui.roundButton(box, "closeButton", {1.0f, 1.0f}, {-10, -10}, 100, UiBuilder::kRed,
                                       UiBuilder::kIconClose);
    return root;
}

}  // namespace

void SellectLevelPopup::RegisterTemplate() {
    // The key is made from kIdentifier, so renaming the popup there also changes the name it is
    // found under. Nothing is built yet; the registry only receives the function.
    engine::TemplateRegistry::instance().add(std::string("UI/").append(kIdentifier), buildPopup);
}

}  // namespace screens
