// SPDX-License-Identifier: MIT
// The options screen's look: four tabs over their pages. Display and comfort are rows of
// switches and sliders; audio two volume sliders; controls a table of the actions with a
// keyboard and a gamepad button each, a reset and a line that says what just happened.
#include <cctype>
#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "screens/options/options_popup.h"
#include "screens/style/slider_look.h"
#include "screens/style/ui_builder.h"

namespace screens {

namespace {

using engine::Object;

constexpr char32_t kIconMonitor = 0xE30B;
constexpr char32_t kIconVolume = 0xE050;
constexpr char32_t kIconGamepad = 0xE30F;
constexpr char32_t kIconAccessibility = 0xE84E;
constexpr char32_t kIconWindow = 0xE8F1;
constexpr char32_t kIconSpeed = 0xE9E4;
constexpr char32_t kIconSync = 0xE627;
constexpr char32_t kIconShake = 0xE62D;
constexpr char32_t kIconFlash = 0xE3E7;
constexpr char32_t kIconFocus = 0xE034;
constexpr float kRowWidth = 1000.0f;
constexpr float kTrackWidth = 300.0f, kTrackOffset = 40.0f;

/// A switch row as wide as the page's rows.
engine::Toggle& wideToggle(UiBuilder& ui, Object& page, const char* name, float y, char32_t glyph,
                           const char* caption) {
    engine::Toggle& t = ui.toggle(page, name, {0, y}, glyph, caption);
    UiBuilder::rect(t.object()).sizeDelta.x = kRowWidth;
    if (engine::Transform* l = t.object().transform().find("label")) {
        auto& rt = UiBuilder::rect(l->object());
        rt.sizeDelta.x = 700.0f;
        rt.anchoredPosition.x = 110.0f + 350.0f;
    }
    return t;
}

/// A slider row: icon, caption, the track with its fill and knob, and the value in words.
engine::Slider& sliderRow(UiBuilder& ui, Object& page, const char* name, float y, char32_t glyph,
                          const char* caption, float lo, float hi, std::function<std::string(float)> format) {
    Object& row = ui.scene().createObject((std::string(name) + "Row").c_str(), &page);
    UiBuilder::rect(row).place({0.5f, 1.0f}, {0, y}, {kRowWidth, 96});
    auto& back = row.addComponent<engine::Image>();
    back.setColor(UiBuilder::kPanelInner);
    back.cornerRadius = 30.0f;
    back.raycastTarget = false;
    ui.icon(row, "icon", glyph, {0.0f, 0.5f}, {56, 0}, 60, UiBuilder::kGold);
    auto& label = ui.label(row, "label", caption, 38, {0.0f, 0.5f}, {250, 0}, {300, 80});
    label.align = engine::Text::Align::Left;

    // The track sits near the row's middle, so that the arrows reach it from the rows around.
    Object& track = ui.scene().createObject(name, &row);
    UiBuilder::rect(track).place({0.5f, 0.5f}, {kTrackOffset, 0}, {kTrackWidth, 30});
    auto& trackImg = track.addComponent<engine::Image>();
    trackImg.setColor({0.12f, 0.10f, 0.22f, 1.0f});
    trackImg.cornerRadius = 15.0f;
    Object& fillObj = ui.scene().createObject("fill", &track);
    UiBuilder::rect(fillObj).stretch();
    auto& fill = fillObj.addComponent<engine::Image>();
    fill.setColor(UiBuilder::kGreen);
    fill.cornerRadius = 15.0f;
    fill.fill = engine::Image::Fill::Horizontal;
    fill.raycastTarget = false;
    Object& knob = ui.scene().createObject("knob", &track);
    UiBuilder::rect(knob).place({0.5f, 0.5f}, {0, 0}, {46, 46});
    auto& k = knob.addComponent<engine::Image>();
    k.setColor(UiBuilder::kWhite);
    k.cornerRadius = 23.0f;
    k.raycastTarget = false;
    auto& slider = track.addComponent<engine::Slider>();
    slider.minValue = lo;
    slider.maxValue = hi;
    slider.wholeNumbers = true;
    slider.targetGraphic = &trackImg;
    auto& value = ui.label(row, "valueText", "", 36, {1.0f, 0.5f}, {-110, 0}, {200, 80}, UiBuilder::kGold);
    auto& look = row.addComponent<SliderLook>();
    look.slider = &slider;
    look.fill = &fill;
    look.knob = &knob;
    look.valueText = &value;
    look.trackWidth = kTrackWidth;
    look.format = std::move(format);
    return slider;
}

std::string percent(float v) {
    return std::to_string(static_cast<int>(v)) + " %";
}

void displayPage(UiBuilder& ui, Object& page, OptionsPopup& menu) {
    menu.fullscreenToggle = &wideToggle(ui, page, "fullscreenToggle", -70, kIconMonitor, "Fullscreen");
    menu.windowSizeSlider =
        &sliderRow(ui, page, "windowSizeSlider", -180, kIconWindow, "Window size", 0,
                   static_cast<float>(OptionsPopup::kWindowSizes.size() - 1), [](float v) {
                       const auto& s = OptionsPopup::kWindowSizes[static_cast<std::size_t>(v)];
                       return std::to_string(s.width) + " x " + std::to_string(s.height);
                   });
    menu.vsyncToggle = &wideToggle(ui, page, "vsyncToggle", -290, kIconSync, "Vertical sync");
    menu.frameCapSlider =
        &sliderRow(ui, page, "frameCapSlider", -400, kIconSpeed, "Frame rate cap", 0,
                   static_cast<float>(OptionsPopup::kFrameCaps.size() - 1), [](float v) {
                       const int fps = OptionsPopup::kFrameCaps[static_cast<std::size_t>(v)];
                       return fps < 0 ? std::string("No cap") : std::to_string(fps) + " fps";
                   });
    menu.qualitySlider = &sliderRow(
        ui, page, "qualitySlider", -510, UiBuilder::kIconStar, "Graphics", 0,
        static_cast<float>(OptionsPopup::kQualityNames.size() - 1),
        [](float v) { return std::string(OptionsPopup::kQualityNames[static_cast<std::size_t>(v)]); });
    menu.renderScaleSlider =
        &sliderRow(ui, page, "renderScaleSlider", -620, kIconWindow, "3D resolution", 0,
                   static_cast<float>(OptionsPopup::kRenderScales.size() - 1),
                   [](float v) { return OptionsPopup::RenderScaleName(static_cast<int>(v)); });
}

void audioPage(UiBuilder& ui, Object& page, OptionsPopup& menu) {
    menu.musicVolumeSlider = &sliderRow(ui, page, "musicVolumeSlider", -70, UiBuilder::kIconMusic,
                                        "Music volume", 0, 100, percent);
    menu.effectsVolumeSlider =
        &sliderRow(ui, page, "effectsVolumeSlider", -180, kIconVolume, "Effects volume", 0, 100, percent);
    auto& note = ui.label(page, "audioNote", "The switches of the settings turn music and sounds off.", 30,
                          {0.5f, 1.0f}, {0, -280}, {kRowWidth, 50}, {0.8f, 0.8f, 0.9f, 1.0f});
    (void)note;
}

void controlsPage(UiBuilder& ui, Object& page, OptionsPopup& menu) {
    constexpr int kRows = (OptionsPopup::kActions + 1) / 2;
    for (int column = 0; column < 2; ++column) {
        const float x = column == 0 ? -330.0f : 330.0f;
        ui.label(page, "keyboardHeader", "Keyboard", 30, {0.5f, 1.0f}, {x + 20, -30}, {200, 44},
                 UiBuilder::kGold);
        ui.label(page, "gamepadHeader", "Gamepad", 30, {0.5f, 1.0f}, {x + 230, -30}, {200, 44},
                 UiBuilder::kGold);
    }
    for (int i = 0; i < OptionsPopup::kActions; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const int column = i / kRows, row = i % kRows;
        const float x = column == 0 ? -330.0f : 330.0f;
        const float y = -95.0f - 88.0f * static_cast<float>(row);
        std::string caption = engine::Input::actionName(static_cast<engine::Action>(i));
        caption[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(caption[0])));
        auto& name = ui.label(page, ("actionText" + std::to_string(i)).c_str(), caption, 36, {0.5f, 1.0f},
                              {x - 210, y}, {200, 70});
        name.align = engine::Text::Align::Left;
        engine::Button& key = ui.button(page, ("keyButton" + std::to_string(i)).c_str(), {0.5f, 1.0f},
                                        {x + 20, y}, {200, 70}, UiBuilder::kBlue, 0, "");
        menu.keyText[k] = &ui.label(key.object(), ("keyText" + std::to_string(i)).c_str(), "", 32,
                                    {0.5f, 0.5f}, {0, 2}, {190, 66});
        menu.keyButton[k] = &key;
        engine::Button& pad = ui.button(page, ("padButton" + std::to_string(i)).c_str(), {0.5f, 1.0f},
                                        {x + 230, y}, {200, 70}, UiBuilder::kPurple, 0, "");
        menu.padText[k] = &ui.label(pad.object(), ("padText" + std::to_string(i)).c_str(), "", 32,
                                    {0.5f, 0.5f}, {0, 2}, {190, 66});
        menu.padButton[k] = &pad;
        Object& clash = ui.panel(page, ("conflictMark" + std::to_string(i)).c_str(), {0.5f, 1.0f},
                                 {x - 300, y}, {44, 44}, UiBuilder::kRed, 22);
        ui.label(clash, "mark", "!", 32, {0.5f, 0.5f}, {0, 1}, {44, 44});
        clash.setActive(false);
        menu.conflictMark[k] = &clash;
    }
    menu.resetControlsButton = &ui.button(page, "resetControlsButton", {0.5f, 0.0f}, {-300, 60}, {380, 90},
                                          UiBuilder::kOrange, UiBuilder::kIconReplay, "Reset controls", 32);
    auto& status = ui.label(page, "controlsStatus", "Choose a binding, then press the new key", 28,
                            {0.5f, 0.0f}, {200, 60}, {600, 90}, {0.85f, 0.85f, 0.95f, 1.0f});
    status.wrap = true;
    menu.controlsStatus = &status;
}

void comfortPage(UiBuilder& ui, Object& page, OptionsPopup& menu) {
    menu.reduceShakeToggle =
        &wideToggle(ui, page, "reduceShakeToggle", -70, kIconShake, "Reduce screen shake");
    menu.fewerFlashesToggle = &wideToggle(ui, page, "fewerFlashesToggle", -180, kIconFlash, "Fewer flashes");
    menu.pauseOnFocusToggle =
        &wideToggle(ui, page, "pauseOnFocusToggle", -290, kIconFocus, "Pause when the window loses focus");
}

Object& buildPopup(engine::Scene& scene, Object* parent) {
    UiBuilder ui(scene);
    Object& root = ui.root("OptionsPopup", parent, 0.7f);
    auto& menu = root.addComponent<OptionsPopup>();
    menu._UILayer = toolkit::eUILayer::Popup;
    Object& box = ui.panel(root, "popup", {0.5f, 0.5f}, {0, -20}, {1500, 960});
    menu.popup = &box;
    Object& ribbon = ui.panel(box, "ribbon", {0.5f, 1.0f}, {0, 0}, {480, 110}, UiBuilder::kPurple, 40);
    ui.label(ribbon, "titleText", "OPTIONS", 60, {0.5f, 0.5f}, {0, 4}, {460, 100});
    const char* tabs[OptionsPopup::kTabs] = {"Display", "Audio", "Controls", "Comfort"};
    const char32_t glyphs[OptionsPopup::kTabs] = {kIconMonitor, kIconVolume, kIconGamepad,
                                                  kIconAccessibility};
    for (int i = 0; i < OptionsPopup::kTabs; ++i) {
        const auto k = static_cast<std::size_t>(i);
        engine::Button& b = ui.button(box, ("tabButton" + std::to_string(i)).c_str(), {0.5f, 1.0f},
                                      {-495.0f + 330.0f * static_cast<float>(i), -150}, {310, 90},
                                      UiBuilder::kPanelInner, 0, "");
        ui.icon(b.object(), "icon", glyphs[i], {0.0f, 0.5f}, {44, 0}, 48, UiBuilder::kWhite);
        menu.tabText[k] = &ui.label(b.object(), ("tabText" + std::to_string(i)).c_str(), tabs[i], 38,
                                    {0.5f, 0.5f}, {24, 2}, {220, 80});
        menu.tabButton[k] = &b;
        Object& page = scene.createObject(("tabPage" + std::to_string(i)).c_str(), &box);
        UiBuilder::rect(page).place({0.5f, 1.0f}, {0, -570}, {1440, 720});
        menu.tabPage[k] = &page;
    }
    displayPage(ui, *menu.tabPage[0].get(), menu);
    audioPage(ui, *menu.tabPage[1].get(), menu);
    controlsPage(ui, *menu.tabPage[2].get(), menu);
    comfortPage(ui, *menu.tabPage[3].get(), menu);
    menu.closeButton = &ui.roundButton(box, "closeButton", {1.0f, 1.0f}, {-10, -10}, 96, UiBuilder::kRed,
                                       UiBuilder::kIconClose);
    menu.tabFirst = {menu.fullscreenToggle.get(), menu.musicVolumeSlider.get(), menu.keyButton[0].get(),
                     menu.reduceShakeToggle.get()};
    menu.firstSelected = menu.fullscreenToggle.get();
    return root;
}

}  // namespace

void OptionsPopup::RegisterTemplate() {
    engine::TemplateRegistry::instance().add(std::string("UI/").append(kIdentifier), buildPopup);
}

}  // namespace screens
