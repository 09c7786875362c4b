// SPDX-License-Identifier: MIT
// The home panel's look: counters and settings along the top, the daily / spin / cards column
// on the left, skins and the level map on the right, the play button at the bottom, and the
// victory panel across the top middle after a win.
#include <string>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/home/home_panel.h"
#include "screens/home/home_panel_slide.h"
#include "screens/style/ui_builder.h"
#include "services/tracking/nubis_messeger_init.h"
#include "toolkit/ui_anim/anim_ui_mgr.h"
#include "toolkit/ui_anim/star_ui_fly.h"

namespace screens {

namespace {

using engine::Object;

// Builds the home panel's object tree in code and returns its root. buildPanel creates the groups
// one by one and fills the HomePanel component's references as it goes; the helpers each make one
// repeated shape, and those for counters, gains and fly icons write into the panel's fields
// directly. The opening animation and the slide come last, because they point at objects that must
// already exist. Names matter here, since some parts are found again by name through child().
constexpr int kFlyIcons = 8;

// Gives null when no transform of that name is found, so callers have to test the result before
// using it.
Object* child(Object& parent, const char* name) {
    engine::Transform* t = parent.transform().find(name);
    return t ? &t->object() : nullptr;
}

/// A round button with a caption under it, in a side column.
engine::Button& sideButton(UiBuilder& ui, Object& column, const char* name, const char* caption, float y,
                           glm::vec4 colour, char32_t glyph) {
    // y counts from the column's top edge and is negative downwards. Callers step it by 200: a 130
    // unit button leaves a gap of 70, and the caption, 40 high and centred 26 below the button,
    // takes 6 to 46 of that gap.
    engine::Button& b = ui.roundButton(column, name, {0.5f, 1.0f}, {0, y}, 130, colour, glyph);
    ui.label(b.object(), "caption", caption, 30, {0.5f, 0.0f}, {0, -26}, {200, 40});
    return b;
}

/// The objects of one counter pill, named after the panel's fields ("coin" gives coinBar,
/// coinTarget, coinText, coinAdsButton and coinRewardText).
struct CounterRefs {
    // These are references to the panel's own fields, not copies, so what counter() assigns lands
    // in HomePanel at once. The struct only has to live for the length of that call.
    engine::WeakRef<engine::Text>& total;
    engine::WeakRef<Object>& target;
    engine::WeakRef<engine::Button>& offer;
    engine::WeakRef<engine::Text>& offerText;
};

/// A counter pill: icon, total, and a video offer on its right end.
Object& counter(UiBuilder& ui, Object& parent, const std::string& kind, glm::vec2 at, char32_t glyph,
                glm::vec4 colour, const CounterRefs& refs) {
    Object& pill =
        ui.panel(parent, (kind + "Bar").c_str(), {0.0f, 1.0f}, at, {330, 96}, UiBuilder::kPanel, 48);
    refs.target =
        &ui.icon(pill, (kind + "Target").c_str(), glyph, {0.0f, 0.5f}, {52, 0}, 84, colour).object();
    // The "0" is a starting value; the panel gets a reference to the text so that the total can be
    // changed later.
    refs.total = &ui.label(pill, (kind + "Text").c_str(), "0", 46, {0.0f, 0.5f}, {150, 2}, {140, 80});
    engine::Button& b = ui.button(pill, (kind + "AdsButton").c_str(), {1.0f, 0.5f}, {-10, 0}, {124, 78},
                                  UiBuilder::kGreen, UiBuilder::kIconVideo, "", 0);
    // With the pivot on the right edge, the offset of -10 leaves the button 10 units inside the
    // pill. Were it placed by its centre, half of its 124 units would count from there and it
    // would stick out by 52.
    UiBuilder::rect(b.object()).pivot = {1.0f, 0.5f};
    // Anchored to the bottom edge of the offer button and parented to it, so the amount moves and
    // hides together with the offer.
    refs.offerText = &ui.label(b.object(), (kind + "RewardText").c_str(), "+0", 28, {0.5f, 0.0f}, {0, -2},
                               {124, 34}, UiBuilder::kGold);
    refs.offer = &b;
    return pill;
}

/// A gain panel (the start of a fly trail): an icon with "+n".
Object& gain(UiBuilder& ui, Object& parent, const char* name, glm::vec2 at, char32_t glyph, glm::vec4 colour,
             engine::WeakRef<engine::Text>& text, const char* textName) {
    // The position is taken from the top centre of the parent. The text goes back through the
    // reference parameter and the panel object through the return value, so one call fills two
    // fields of HomePanel.
    Object& p = ui.panel(parent, name, {0.5f, 1.0f}, at, {300, 110}, UiBuilder::kPanelInner, 55);
    ui.icon(p, "icon", glyph, {0.0f, 0.5f}, {62, 0}, 84, colour);
    text = &ui.label(p, textName, "+0", 56, {0.0f, 0.5f}, {190, 2}, {200, 90}, colour);
    return p;
}

// Creates kFlyIcons hidden icons under root and appends them to the list. It never clears the
// list, so a second call with the same one would double the trail.
void flyIcons(engine::Scene& scene, Object& root, const char* name, char32_t glyph, glm::vec4 colour,
              std::vector<engine::WeakRef<toolkit::StarUIFly>>& into) {
    for (int i = 0; i < kFlyIcons; ++i) {
        Object& o = scene.createObject(name, &root);
        UiBuilder::rect(o).place({0.0f, 0.0f}, {0, 0}, {70, 70});
        auto& img = o.addComponent<engine::Image>();
        // The image's own background is fully transparent; only the glyph, tinted by iconColor, is
        // seen.
        img.setColor({0, 0, 0, 0});
        img.icon = glyph;
        img.iconColor = colour;
        // Icons cross the buttons on their way, and as raycast targets they would catch clicks
        // meant for what lies beneath.
        img.raycastTarget = false;
        into.push_back(&o.addComponent<toolkit::StarUIFly>());
        o.setActive(false);
    }
}

// The HomePanel component goes on the root before anything else is built, because each later step
// stores its result in one of its fields.
Object& buildPanel(engine::Scene& scene, Object* parent) {
    UiBuilder ui(scene);
    Object& root = ui.root(HomePanel::kIdentifier, parent);
    auto& panel = root.addComponent<HomePanel>();
    panel._UILayer = toolkit::eUILayer::Menu;

    // Top: counters and settings.
    Object& top = ui.root("topBar", &root);
    // Positions are pill centres from the top left. At 330 wide, the coin pill covers 35 to 365
    // and the life pill at 560 covers 395 to 725, a gap of 30.
    counter(ui, top, "coin", {200, -70}, UiBuilder::kIconCoin, UiBuilder::kGold,
            {panel.coinText, panel.coinTarget, panel.coinAdsButton, panel.coinRewardText});
    counter(ui, top, "life", {560, -70}, UiBuilder::kIconHeart, UiBuilder::kHeart,
            {panel.lifeText, panel.lifeTarget, panel.lifeAdsButton, panel.lifeRewardText});
    panel.settingButton = &ui.roundButton(top, "settingButton", {1.0f, 1.0f}, {-90, -78}, 110,
                                          UiBuilder::kBlue, UiBuilder::kIconSettings);

    // Left column: the reward screens.
    Object& left = scene.createObject("leftColumn", &root);
    UiBuilder::rect(left).place({0.0f, 0.5f}, {130, 40}, {220, 620});
    panel.daillyRewardButton = &sideButton(ui, left, "daillyRewardButton", "Daily", -80, UiBuilder::kOrange,
                                           UiBuilder::kIconCalendar);
    // The badge is a child of the button, so it follows when the column slides.
    panel.notiDailly = &ui.badge(panel.daillyRewardButton->object(), "notiDailly");
    panel.spinButton =
        &sideButton(ui, left, "spinButton", "Spin", -280, UiBuilder::kPurple, UiBuilder::kIconSpin);
    panel.notiSpin = &ui.badge(panel.spinButton->object(), "notiSpin");
    panel.cardButton =
        &sideButton(ui, left, "cardButton", "Cards", -480, UiBuilder::kRed, UiBuilder::kIconCards);
    panel.notiCard = &ui.badge(panel.cardButton->object(), "notiCard");

    // Right column: skins and the level map.
    Object& right = scene.createObject("rightColumn", &root);
    UiBuilder::rect(right).place({1.0f, 0.5f}, {-130, 40}, {220, 620});
    panel.skinButton =
        &sideButton(ui, right, "skinButton", "Skins", -80, UiBuilder::kGreen, UiBuilder::kIconWardrobe);
    panel.notiSkin = &ui.badge(panel.skinButton->object(), "notiSkin");
    // Only this badge is switched off here; the other three stay as ui.badge made them.
    panel.notiSkin->setActive(false);
    panel.sellectLevelButton =
        &sideButton(ui, right, "sellectLevelButton", "Levels", -280, UiBuilder::kBlue, UiBuilder::kIconMap);

    // Bottom: play, or after a win the double-coins offer and the next level.
    Object& bottom = ui.root("bottomBar", &root);
    // This button and playLevelButton share one place: they cover 55 to 205 and 50 to 170 units
    // above the bottom edge. They are alternatives and should not be shown together.
    panel.playButton = &ui.button(bottom, "playButton", {0.5f, 0.0f}, {0, 130}, {480, 150}, UiBuilder::kGreen,
                                  UiBuilder::kIconPlay, "PLAY", 72);
    engine::Button& play = ui.button(bottom, "playLevelButton", {0.5f, 0.0f}, {0, 110}, {420, 120},
                                     UiBuilder::kGreen, UiBuilder::kIconPlay, "Level 1", 52);
    panel.playLevelButton = &play;
    // The caption was created inside ui.button, so it has to be looked up by its name "label". If
    // that name changes, levelButtonText stays empty.
    if (Object* l = child(play.object(), "label")) panel.levelButtonText = l->getComponent<engine::Text>();
    // Its icons and texts are laid out by hand, from the left edge at 62, 160, 250 and 360. The
    // amount is 150 wide and so ends at 435 of the 460 units.
    engine::Button& dbl = ui.button(bottom, "doubleCoinButton", {0.5f, 0.0f}, {0, 270}, {460, 130},
                                    UiBuilder::kOrange, 0, "", 0);
    ui.icon(dbl.object(), "video", UiBuilder::kIconVideo, {0.0f, 0.5f}, {62, 0}, 70, UiBuilder::kWhite);
    ui.label(dbl.object(), "x2", "x2", 60, {0.0f, 0.5f}, {160, 2}, {100, 90}, UiBuilder::kWhite);
    ui.icon(dbl.object(), "coin", UiBuilder::kIconCoin, {0.0f, 0.5f}, {250, 0}, 64, UiBuilder::kGold);
    panel.doubleCoinText = &ui.label(dbl.object(), "doubleCoinText", "+0", 50, {0.0f, 0.5f}, {360, 2},
                                     {150, 90}, UiBuilder::kGold);
    panel.doubleCoinButton = &dbl;

    // Victory.
    Object& win = ui.root("winPanel", &root);
    Object& ribbon = ui.panel(win, "ribbon", {0.5f, 1.0f}, {0, -210}, {720, 130}, UiBuilder::kGold, 50);
    // i runs over -1, 0 and 1, which puts the stars at x = -90, 0 and 90, with the middle one
    // larger and 15 units higher.
    for (int i = -1; i <= 1; ++i)
        ui.icon(ribbon, "star", UiBuilder::kIconStar, {0.5f, 1.0f}, {i * 90.0f, i == 0 ? 20.0f : 5.0f},
                i == 0 ? 110.0f : 84.0f, {1.0f, 0.95f, 0.55f, 1.0f});
    panel.levelWinText =
        &ui.label(ribbon, "levelWinText", "LEVEL 1 VICTORY", 58, {0.5f, 0.5f}, {0, -6}, {700, 100});
    // Both gain panels hang on the root and not on winPanel, so sliding the win group away does
    // not move them. Their centres are 120 apart at a height of 110, leaving 10 units between
    // them.
    panel.coinCollect = &gain(ui, root, "coinCollect", {0, -350}, UiBuilder::kIconCoin, UiBuilder::kGold,
                              panel.coinWinText, "coinWinText");
    panel.lifeCollect = &gain(ui, root, "lifeCollect", {0, -470}, UiBuilder::kIconHeart, UiBuilder::kHeart,
                              panel.lifeGetText, "lifeGetText");

    // Handed to the panel inactive; nothing in this builder switches it on.
    Object& nubis = scene.createObject("initNubisMesseger", &root);
    nubis.addComponent<services::NubisMessegerInit>();
    nubis.setActive(false);
    panel.initNubisMesseger = &nubis;
    panel.winPanel = &win;

    flyIcons(scene, root, "coinFx", UiBuilder::kIconCoin, UiBuilder::kGold, panel.coinFx);
    flyIcons(scene, root, "lifeFx", UiBuilder::kIconHeart, UiBuilder::kHeart, panel.lifeFx);

    // The opening: counters, then the side buttons one after another, then play.
    auto& opening = root.addComponent<toolkit::AnimUiMgr>();
    opening.animTypeOpen = toolkit::AnimUiMgr::AnimType::sequence;
    opening.timeDelayOpen = 0.05f;
    // The list order is the order of appearance. The two counter bars come from child() and may be
    // null, hence the test below; the buttons are read through references that must have been set
    // above.
    for (Object* o : {child(top, "coinBar"), child(top, "lifeBar"), &panel.settingButton->object(),
                      &panel.daillyRewardButton->object(), &panel.spinButton->object(),
                      &panel.cardButton->object(), &panel.skinButton->object(),
                      &panel.sellectLevelButton->object(), &panel.playButton->object(), &ribbon})
        if (o) opening.animObj.push_back({o, engine::Ease::OutBack, 0.0f, 0.25f, 0.0f, {}});

    auto& slide = root.addComponent<HomePanelSlide>();
    // Each offset must clear its group's full extent. The left column's right edge lies at 130 +
    // 110 = 240, so -420 takes it to -180; the double-coins button reaches 270 + 65 = 335 above
    // the bottom, so -420 takes it to -85. Content added further inwards may need a larger offset.
    slide.groups = {
        {&left, {-420, 0}}, {&right, {420, 0}}, {&top, {0, 260}}, {&bottom, {0, -420}}, {&win, {0, 600}}};
    panel.anim = &slide;
    return root;
}

}  // namespace

// Stores only the build function under its name; no object is created until the template is used.
void HomePanel::RegisterTemplate() {
    engine::TemplateRegistry::instance().add(std::string("UI/") + kIdentifier, buildPanel);
}

}  // namespace screens
