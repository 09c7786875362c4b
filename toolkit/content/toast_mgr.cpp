// SPDX-License-Identifier: MIT
#include "toolkit/content/toast_mgr.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/main_thread_dispatcher.h"
#include "engine/render/font_library.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui_render/text_lines.h"
#include "toolkit/content/fade_manager.h"
#include "toolkit/content/hide_toast.h"
#include "toolkit/content/toast_animation.h"

namespace toolkit {

void ToastMgr::Show(const std::string& mess, std::function<void()>) {
    engine::Engine* e = engine::Engine::current();
    auto* dispatcher = e ? e->system<engine::MainThreadDispatcher>() : nullptr;
    engine::WeakRef<ToastMgr> self(this);
    auto work = [self, mess, hides = hides_.load()] {
        ToastMgr* t = self.get();
        if (!t || t->hides_.load() != hides) return;
        if (engine::Text* text = t->toastText.get()) {
            text->text = mess;
            // A long hint first widens the panel, then takes more lines and the panel grows with them.
            const float wide =
                engine::FontLibrary::instance().measure(engine::FontFace::Quicksand, mess, text->fontSize);
            t->width_ = std::clamp(wide + 2 * kTextMargin + 8.0f, kPanelWidth, kWidestPanel);
            const auto lines = engine::textLines(*text, text->fontSize, t->width_ - 2 * kTextMargin);
            t->height_ = kPanelHeight + kLineHeight * static_cast<float>(lines.size() - 1);
            t->SetLift(t->lift_);
        }
        if (engine::Object* p = t->panel.get()) p->setActive(true);
    };
    // The weak reference is read on the main thread only, inside the queued work.
    if (dispatcher)
        dispatcher->post(std::move(work));
    else
        work();
}

void ToastMgr::Hide() {
    ++hides_;
    if (engine::Object* p = panel.get()) p->setActive(false);
}

void ToastMgr::ShowFade(std::function<void(bool)> fade) {
    fadeTrue = std::move(fade);
    engine::Object* f = fadeObj.get();
    if (!f) {
        FadeTrue();  // no fade to show: go on at once
        return;
    }
    if (f->activeSelf()) f->setActive(false);  // restart a running fade
    f->setActive(true);
}

void ToastMgr::FadeTrue() {
    if (fadeTrue) {
        auto cb = fadeTrue;  // the callback may start another fade
        cb(true);
    }
}

void ToastMgr::CloseFade() {
    if (engine::Object* f = fadeObj.get()) f->setActive(false);
}

void ToastMgr::SetLift(float lift) {
    lift_ = lift;
    // A taller panel keeps the edge towards the nearer end of the screen where a one-line one has
    // it (under the HUD in a level, above the buttons on menus) and grows away from it.
    const float grow = (height_ - kPanelHeight) * 0.5f;
    const float centre = lift > kCanvasHeight * 0.5f ? lift - grow : lift + grow;
    if (engine::Object* p = panel.get())
        if (auto* rt = p->getComponent<engine::RectTransform>())
            rt->place({0.5f, 0.0f}, {0, centre}, {width_, height_});
}

ToastMgr& ToastMgr::BuildDefault(engine::Scene& scene) {
    engine::Object& root = scene.createObject("ToastCanvas");
    root.addComponent<engine::Canvas>().sortOrder = 100;
    root.addComponent<engine::RectTransform>().stretch();

    engine::Object& panelObj = scene.createObject("panel", &root);
    panelObj.addComponent<engine::RectTransform>().place({0.5f, 0.0f}, {0, kMenuLift},
                                                         {kPanelWidth, kPanelHeight});
    auto& back = panelObj.addComponent<engine::Image>();
    back.setColor({0.08f, 0.06f, 0.16f, 0.82f});
    back.cornerRadius = 55.0f;
    back.raycastTarget = false;
    panelObj.addComponent<HideToast>();
    panelObj.addComponent<ToastAnimation>();
    engine::Object& textObj = scene.createObject("toastText", &panelObj);
    textObj.addComponent<engine::RectTransform>().stretch({kTextMargin, 0, kTextMargin, 0});
    auto& text = textObj.addComponent<engine::Text>();
    text.fontSize = 52.0f;
    text.wrap = true;
    text.setColor({1, 1, 1, 1});
    text.outline = 0.0f;
    panelObj.setActive(false);

    engine::Object& fade = scene.createObject("fadeObj", &root);
    fade.addComponent<engine::RectTransform>().stretch();
    fade.addComponent<engine::Image>().setColor({0.04f, 0.03f, 0.09f, 0.0f});
    fade.addComponent<FadeManager>();
    fade.setActive(false);

    auto& mgr = root.addComponent<ToastMgr>();
    mgr.toastText = &text;
    mgr.panel = &panelObj;
    mgr.fadeObj = &fade;
    // Last: children made in `scene` need their parent still there.
    root.setPersistent();
    return mgr;
}

}  // namespace toolkit
