// SPDX-License-Identifier: MIT
#include "toolkit/ui/system_loading_popup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "toolkit/ui/canvas_manager.h"

namespace toolkit {

// Builds a dimmed full-screen overlay with one centred text on creation, then refreshes that text
// from unscaled time on each update, so it keeps moving while game time stands still. Spaces fill
// in for missing dots and keep the string at ten characters: at t = 7.5 the remainder is 1.5, so
// the second dot shows and the third is a space.
std::string SystemLoadingPopup::textAt(double t) {
    double x = std::fmod(t, 3.0);
    std::string s = "Loading.";
    s += x >= 1.0 ? '.' : ' ';
    s += x >= 2.0 ? '.' : ' ';
    return s;
}

void SystemLoadingPopup::onCreate() {
    _UILayer = eUILayer::AlwaysOnTop;
    engine::Scene& scene = object().scene();
    engine::Object& bg = scene.createObject("Background", &object());
    CanvasManager::SetFullScreenRect(bg.addComponent<engine::RectTransform>());
    bg.addComponent<engine::Image>().setColor({0, 0, 0, 0.75f});
    engine::Object& wait = scene.createObject("WaitText", &object());
    CanvasManager::SetFullScreenRect(wait.addComponent<engine::RectTransform>());
    auto& text = wait.addComponent<engine::Text>();
    text.setColor({1, 1, 1, 1});
    text.wrap = false;
    text.align = engine::Text::Align::Center;
    text.fontSize = 80.0f;
    if (auto* ui = CanvasManager::UIRectTrans()) {
        glm::vec2 size = ui->worldRect().size();
        // Scales with the shorter side: 80 at 1080 units, about 53 at 720.
        text.fontSize = 80.0f * std::min(size.x, size.y) / 1080.0f;
    }
    text.text = "Loading...";
    mWaitText = &text;
}

void SystemLoadingPopup::onUpdate(float) {
    auto& t = transform();
    // Repeated every update because siblings added later would otherwise come after the overlay.
    if (t.parent()) t.setSiblingIndex(t.parent()->childCount() - 1);
    if (engine::Text* text = mWaitText.get()) text->text = textAt(engine().time().unscaledTime());
}

}  // namespace toolkit
