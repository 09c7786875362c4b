// SPDX-License-Identifier: MIT
// The HUD's look: a strip along the top of the screen — hearts and lives on the left, the level
// and its progress in the middle, the pause button on the right.
#include <string>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "screens/hud/game_play_panel.h"
#include "screens/style/ui_builder.h"

namespace screens {

namespace {

// Builds the level HUD's object tree and wires its parts to a GamePlayPanel component on the root.
// Everything is laid out in its state at the start, with placeholder texts and an empty bar; the
// panel fills in the real values when it starts. The progress bar is a slider whose visible fill
// is a separate image, kept in step by a callback. kHearts sets both the number of sockets and the
// length of the panel's heart list.
constexpr int kHearts = 3;

// The component is added before the parts, since each section below stores its result in it.
engine::Object& buildPanel(engine::Scene& scene, engine::Object* parent) {
    UiBuilder ui(scene);
    engine::Object& root = ui.root(GamePlayPanel::kIdentifier, parent);
    auto& panel = root.addComponent<GamePlayPanel>();
    panel._UILayer = toolkit::eUILayer::Menu;

    // Hearts.
    engine::Object& hearts =
        ui.panel(root, "heartBar", {0.0f, 1.0f}, {200, -70}, {300, 100}, UiBuilder::kPanel, 50);
    for (int i = 0; i < kHearts; ++i) {
        // An empty socket under each heart shows what has been lost.
        ui.icon(hearts, "heartSocket", UiBuilder::kIconHeart, {0.0f, 0.5f}, {62.0f + 88.0f * i, 0}, 78,
                {0.08f, 0.05f, 0.14f, 0.9f});
        engine::Image& h = ui.icon(hearts, "heartImg", UiBuilder::kIconHeart, {0.0f, 0.5f},
                                   {62.0f + 88.0f * i, 0}, 78, UiBuilder::kHeart);
        // Pushed from left to right, at x = 62, 150 and 238. SetHeartBar lights the lowest
        // indices, so the rightmost heart is lost first and its socket, which is not in the list,
        // stays visible.
        panel.heartImg.push_back(&h.object());
    }

    // Lives.
    engine::Object& lives =
        ui.panel(root, "lifeBar", {0.0f, 1.0f}, {452, -70}, {180, 100}, UiBuilder::kPanel, 50);
    engine::Object& badge = scene.createObject("lifeIcon", &lives);
    UiBuilder::rect(badge).place({0.0f, 0.5f}, {50, 0}, {76, 76});
    auto& badgeImg = badge.addComponent<engine::Image>();
    // Clears the image's background so that only the heart glyph shows.
    badgeImg.setColor({0, 0, 0, 0});
    badgeImg.icon = UiBuilder::kIconHeart;
    badgeImg.iconColor = UiBuilder::kGold;  // a golden heart is a life, the red ones are hearts
    badgeImg.raycastTarget = false;
    engine::Text& life = ui.label(lives, "lifeTxt", "0", 52, {0.0f, 0.5f}, {128, 2}, {90, 90});
    panel.lifeTxt = &life;

    // Level and progress.
    engine::Object& level =
        ui.panel(root, "levelBar", {0.5f, 1.0f},
                 {0, GamePlayPanel::kLevelPanelTop - GamePlayPanel::kLevelPanelHeight * 0.5f},
                 {GamePlayPanel::kLevelPanelWidth, GamePlayPanel::kLevelPanelHeight}, UiBuilder::kPanel, 40);
    // The offset -38 and the size 420 by 60 are the ones ShowProgress uses while the bar is shown;
    // change both places together.
    engine::Text& lt =
        ui.label(level, "leveltxt", "Level", 48, {0.5f, 1.0f}, {0, -38}, {420, 60}, UiBuilder::kGold);
    panel.leveltxt = &lt;
    engine::Object& barObj = scene.createObject("levelProgressBar", &level);
    // Shifted 14 units left to make room for the star. The bar ends at 156 from the panel's
    // centre, and the star, centred 30 further and 52 wide, reaches 212 of the 230 available.
    UiBuilder::rect(barObj).place({0.5f, 0.0f}, {-14, 32}, {340, 30});
    engine::Object& track = scene.createObject("track", &barObj);
    UiBuilder::rect(track).stretch();
    auto& trackImg = track.addComponent<engine::Image>();
    trackImg.setColor({0.07f, 0.05f, 0.13f, 1.0f});
    trackImg.cornerRadius = 15.0f;
    trackImg.raycastTarget = false;
    engine::Object& fill = scene.createObject("fill", &barObj);
    // Inset by 4 on each side, so the track shows as a rim. That leaves a height of 22, and the
    // corner radius of 11 is half of it, just as 15 is half of the track's 30.
    UiBuilder::rect(fill).stretch({4, 4, 4, 4});
    auto& fillImg = fill.addComponent<engine::Image>();
    fillImg.setColor(UiBuilder::kGreen);
    fillImg.cornerRadius = 11.0f;
    // Progress reveals part of the image's width; the rect itself keeps its size.
    fillImg.fill = engine::Image::Fill::Horizontal;
    fillImg.raycastTarget = false;
    // Ticks split the bar into the ten levels of a block.
    for (int i = 1; i < 10; ++i) {
        // Anchored at tenths of the bar's width, so tick 3 stands at 0.3. The loop runs from 1 to
        // 9 because the bar's two ends need no mark.
        engine::Object& tick = scene.createObject("tick", &barObj);
        UiBuilder::rect(tick).place({i / 10.0f, 0.5f}, {0, 0}, {3, 22});
        auto& img = tick.addComponent<engine::Image>();
        img.setColor({0.0f, 0.0f, 0.0f, 0.3f});
        img.raycastTarget = false;
    }
    ui.icon(barObj, "goal", UiBuilder::kIconStar, {1.0f, 0.5f}, {30, 0}, 52, UiBuilder::kGold);
    auto& slider = barObj.addComponent<engine::Slider>();
    slider.interactable = false;  // it shows progress; nobody drags it
    engine::WeakRef<engine::Image> fillRef(&fillImg);
    engine::WeakRef<engine::Slider> sliderRef(&slider);
    // The callback can outlive the image it paints, so both objects are held weakly and checked on
    // each call.
    slider.onValueChanged = [fillRef, sliderRef](float) {
        if (engine::Image* f = fillRef.get())
            if (engine::Slider* s = sliderRef.get()) f->setFillAmount(s->normalized());
    };
    // Starts empty, so the bar does not look complete before ShowProgress sets the real value.
    fillImg.setFillAmount(0.0f);
    panel.levelProgressBar = &slider;
    panel.progressFill = &fillImg;

    // Pause.
    engine::Button& pause = ui.roundButton(root, "pauseButton", {1.0f, 1.0f}, {-90, -78}, 110,
                                           UiBuilder::kOrange, UiBuilder::kIconPause);
    panel.pauseButton = &pause;
    return root;
}

}  // namespace

// Registers the build function only; the name must match the one used to open the panel.
void GamePlayPanel::RegisterTemplate() {
    engine::TemplateRegistry::instance().add(std::string("UI/").append(kIdentifier), buildPanel);
}

}  // namespace screens
