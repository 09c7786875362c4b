// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_event_system.h"

using namespace engine;

namespace {

// Drives buttons, toggles, sliders and rect layout with no renderer: each test places controls
// under one full-screen canvas, sends pointer, scripted-press or key input, and reads back clicks,
// focus, values or rectangles. Pointer calls act at once, so those tests run no frame, while key
// input is only seen when the engine steps a frame. The screen size goes through a static call, so
// it is set again before each test. It fixes the canvas centre at (960, 540), which the expected
// numbers build on.
struct UiFixture : testing::Test {
    Engine engine;
    Input* input = nullptr;
    UiEventSystem* ui = nullptr;
    Object* canvas = nullptr;
    void SetUp() override {
        engine.time().setDeterministic(true);
        input = &engine.addSystem<Input>();
        ui = &engine.addSystem<UiEventSystem>();
        engine.scenes().setBuildList({{"A", nullptr}});
        engine.scenes().loadNow(0);
        Canvas::setScreenSize({1920, 1080});
        canvas = &engine.scenes().active().createObject("Canvas");
        canvas->addComponent<Canvas>();
        canvas->addComponent<RectTransform>().stretch();
    }
    // Anchored to the parent's centre, so `pos` is an offset with y up, not a screen position. A
    // null parent means the canvas, and boxes made later lie on top of earlier ones.
    Object& box(const char* name, glm::vec2 pos, glm::vec2 size, Object* parent = nullptr) {
        Object& o = engine.scenes().active().createObject(name, parent ? parent : canvas);
        o.addComponent<RectTransform>().place({0.5f, 0.5f}, pos, size);
        o.addComponent<Image>();
        return o;
    }
    // The counter is captured by reference, so it must outlive the last click. The fixed 200 by
    // 100 size matters to tests that work out overlaps.
    Button& button(const char* name, glm::vec2 pos, int& clicks, Object* parent = nullptr) {
        Object& o = box(name, pos, {200, 100}, parent);
        auto& b = o.addComponent<Button>();
        b.addClick([&clicks] { ++clicks; });
        return b;
    }
};

TEST_F(UiFixture, LayoutFollowsAnchorsPivotAndScale) {
    Object& panel = box("panel", {0, 0}, {800, 600});
    Object& corner = engine.scenes().active().createObject("corner", &panel);
    auto& rt = corner.addComponent<RectTransform>();
    // Anchor and pivot are both the top-right corner, so the rect's max is the panel's max less
    // the inset: x is 960 + 400 - 10 = 1350.
    rt.place({1, 1}, {-10, -10}, {100, 50}, {1, 1});  // top-right corner, inset 10
    Rect r = rt.worldRect();
    EXPECT_FLOAT_EQ(r.max.x, 960 + 400 - 10);
    EXPECT_FLOAT_EQ(r.max.y, 540 + 300 - 10);
    // Scale acts on the inset and the size as well as the panel: half the width goes from 400 to
    // 200, the inset from 10 to 5, the corner's width from 100 to 50. No frame runs before the
    // rect is read again.
    panel.transform().setLocalScale({0.5f, 0.5f, 1});  // a popup opening from its centre
    r = rt.worldRect();
    EXPECT_FLOAT_EQ(r.max.x, 960 + 200 - 5);
    EXPECT_FLOAT_EQ(r.size().x, 50);
}

TEST_F(UiFixture, TopMostTargetTakesThePointerAndClicksNeedReleaseInside) {
    int under = 0, over = 0;
    button("under", {0, 0}, under);
    Button& top = button("over", {50, 0}, over);
    // "under" spans x 860 to 1060 and "over" 910 to 1110, so x = 985 lies in both and only the
    // drawing order decides.
    glm::vec2 overlap = Canvas::canvasToScreen({960 + 25, 540});
    ui->pointerDown(overlap);
    ui->pointerUp(overlap);
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);
    ui->pointerDown(overlap);
    ui->pointerUp({0, 0});  // dragged away before release: no click
    EXPECT_EQ(over, 1);
    top.interactable = false;
    ui->pointerDown(overlap);  // a disabled control still blocks what is under it
    ui->pointerUp(overlap);
    EXPECT_EQ(under, 0);
    EXPECT_EQ(over, 1);
}

TEST_F(UiFixture, PressByNameReportsWhatCoversTheControl) {
    int clicks = 0;
    Button& b = button("playButton", {0, 0}, clicks);
    // An empty string means the press went through; otherwise the text says what stopped it.
    EXPECT_EQ(ui->press(b.object()), "");
    EXPECT_EQ(clicks, 1);
    // A plain image without a button is enough to block, as it is later in drawing order and
    // covers the whole control.
    box("Blocker", {0, 0}, {400, 400});
    std::string why = ui->press(b.object());
    EXPECT_NE(why.find("Canvas/Blocker"), std::string::npos) << why;
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiFixture, EachFingerHoldsItsOwnControl) {
    int unused = 0;
    Button& run = button("run", {-400, 0}, unused);
    Button& jump = button("jump", {400, 0}, unused);
    std::vector<std::string> seen;
    for (Button* b : {&run, &jump}) {
        b->addPress([&seen, b] { seen.push_back(b->object().name() + " down"); });
        b->addRelease([&seen, b] { seen.push_back(b->object().name() + " up"); });
    }
    const glm::vec2 atRun = Canvas::canvasToScreen({960 - 400, 540}),
                    atJump = Canvas::canvasToScreen({960 + 400, 540});
    ui->pointerDown(atRun, 1);   // one finger holds run
    ui->pointerDown(atJump, 2);  // a second taps jump
    ui->pointerUp(atJump, 2);
    EXPECT_TRUE(run.pressed());
    ui->pointerUp(atRun, 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"run down", "jump down", "jump up", "run up"}));
    // Scripted presses hold each control on a finger of its own too.
    seen.clear();
    // The two flags choose the halves of a press: (true, false) goes down and stays held, (false,
    // true) only lets go.
    EXPECT_EQ(ui->press(run.object(), true, false), "");
    EXPECT_EQ(ui->press(jump.object(), true, false), "");
    EXPECT_EQ(ui->press(run.object(), false, true), "");
    EXPECT_TRUE(jump.pressed());
    EXPECT_EQ(ui->press(jump.object(), false, true), "");
    EXPECT_EQ(seen, (std::vector<std::string>{"run down", "jump down", "run up", "jump up"}));
}

TEST_F(UiFixture, ToggleNotifiesOnlyWhenTheShownStateChanges) {
    Object& o = box("switch", {0, 0}, {100, 50});
    auto& t = o.addComponent<Toggle>();
    int calls = 0;
    t.onValueChanged = [&](bool) { ++calls; };
    // The toggle starts off, so setting it off again is no change and must stay silent. The press
    // then makes the one counted call, and the final set to on adds none.
    t.setIsOn(false);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(ui->press(o), "");
    EXPECT_TRUE(t.isOn());
    t.setIsOn(true);
    EXPECT_EQ(calls, 1);
}

TEST_F(UiFixture, KeyboardFocusReachesEveryButtonAndPressesIt) {
    int clicks[4] = {};
    Button* b[4] = {&button("a", {-300, 100}, clicks[0]), &button("b", {300, 100}, clicks[1]),
                    &button("c", {-300, -100}, clicks[2]), &button("d", {300, -100}, clicks[3])};
    // The frame between down and up lets the key be seen as pressed; the one after up lets the
    // next tap of the same key count as a new press.
    auto tap = [&](const char* key) {
        input->keyDown(key);
        engine.frame();
        input->keyUp(key);
        engine.frame();
    };
    tap("Right");  // first move focuses the first control
    EXPECT_EQ(ui->focused(), b[0]);
    tap("Right");
    EXPECT_EQ(ui->focused(), b[1]);
    tap("Down");
    EXPECT_EQ(ui->focused(), b[3]);
    tap("Left");
    EXPECT_EQ(ui->focused(), b[2]);
    tap("Return");
    EXPECT_EQ(clicks[2], 1);
    // A button a little lower and far to the side, outside the cone below: Down still reaches
    // it, and Up from it goes to the button above it in its cone.
    Button& low = button("low", {600, -200}, clicks[0]);
    tap("Down");
    EXPECT_EQ(ui->focused(), &low);
    tap("Up");
    EXPECT_EQ(ui->focused(), b[1]);
    tap("Left");
    tap("Left");
    EXPECT_EQ(ui->focused(), b[0]) << "nothing lies to the left of the left column";
    ui->navigation = false;
    tap("Down");
    EXPECT_EQ(ui->focused(), b[0]);
}

TEST_F(UiFixture, SliderFollowsTheDragAndClampsBadValues) {
    Object& o = box("volume", {0, 0}, {1000, 40});
    auto& s = o.addComponent<Slider>();
    // The slider spans x 460 to 1460, so a press at 710 gives 250 / 1000 = 0.25 without needing a
    // move.
    ui->pointerDown(Canvas::canvasToScreen({960 - 500 + 250, 540}));
    EXPECT_NEAR(s.value(), 0.25f, 1e-4);
    // Far past the right end, yet the held slider still follows the pointer and stops at 1.
    ui->pointerMove(Canvas::canvasToScreen({5000, 540}));
    EXPECT_FLOAT_EQ(s.value(), 1.0f);
    ui->pointerUp({0, 0});
    // NaN compares false with everything, so a plain range clamp may let it through; the value
    // must still be 1 afterwards.
    s.setValue(std::nanf(""));
    EXPECT_FLOAT_EQ(s.value(), 1.0f);
}

}  // namespace
