// SPDX-License-Identifier: MIT
#include "toolkit/content/toast_mgr.h"

#include "engine/render/font_library.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui_render/text_lines.h"
#include "tests/toolkit/game_fixture.h"

using testsupport::GameFixture;

namespace {
struct ToastCanvas : GameFixture {};
}  // namespace

// Built from a scene that is already running (the Sandbox builds it when none exists): the whole
// canvas moves to the persistent scene together.
TEST_F(ToastCanvas, TheDefaultCanvasIsBuiltWholeAndKeptAcrossScenes) {
    engine::Log::clearLines();
    toolkit::ToastMgr& mgr = toolkit::ToastMgr::BuildDefault(e.scenes().active());
    for (const auto& l : engine::Log::lines()) EXPECT_NE(l.level, engine::Log::Level::Error) << l.text;
    ASSERT_NE(mgr.panel.get(), nullptr);
    ASSERT_NE(mgr.fadeObj.get(), nullptr);
    ASSERT_NE(mgr.toastText.get(), nullptr);
    EXPECT_TRUE(mgr.object().persistent());
    EXPECT_EQ(mgr.panel->transform().parent(), &mgr.object().transform());
    e.scenes().load("Level");
    e.frame();
    mgr.Show("+5 Coin");
    e.frame();
    EXPECT_TRUE(mgr.panel->activeSelf());
    EXPECT_EQ(mgr.toastText->text, "+5 Coin");
}

// A hint wider than the panel widens it, then breaks into lines and the panel grows down to hold
// them; the next short toast gives the panel back its one-line size.
TEST_F(ToastCanvas, ALongHintWrapsAndThePanelGrowsToHoldIt) {
    toolkit::ToastMgr& mgr = toolkit::ToastMgr::BuildDefault(e.scenes().active());
    mgr.SetLift(toolkit::ToastMgr::kLevelLift);
    auto* rt = mgr.panel->getComponent<engine::RectTransform>();
    ASSERT_NE(rt, nullptr);
    const auto& text = *mgr.toastText;
    const std::string hint =
        "Step off the glowing cracks and the shadows of rocks; jump the shots and double-jump the golem";
    mgr.Show(hint);
    e.frame();
    // In canvas units (1080 high, 1920 wide at 16:9), as the text's font size.
    const glm::vec2 tall = rt->sizeDelta;
    const float tallCentre = rt->anchoredPosition.y;
    const float inner = tall.x - 60.0f;
    EXPECT_LE(tall.x, 1600.0f);
    const auto lines = engine::textLines(text, text.fontSize, inner);
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& l : lines)
        EXPECT_LE(engine::FontLibrary::instance().measure(engine::FontFace::Quicksand, l, text.fontSize),
                  inner)
            << l;
    EXPECT_GE(tall.y, text.fontSize * 1.15f * static_cast<float>(lines.size()) + 20.0f);

    mgr.Show("+5 Coin");
    e.frame();
    const glm::vec2 small = rt->sizeDelta;
    EXPECT_LT(small.y, tall.y);
    EXPECT_LT(small.x, tall.x);
    EXPECT_EQ(engine::textLines(text, text.fontSize, small.x - 60.0f).size(), 1u);
    // Under the HUD the tall panel hangs from the same top edge.
    EXPECT_FLOAT_EQ(rt->anchoredPosition.y, toolkit::ToastMgr::kLevelLift);
    EXPECT_FLOAT_EQ(tallCentre + tall.y * 0.5f, rt->anchoredPosition.y + small.y * 0.5f);
}
