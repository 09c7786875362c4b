// SPDX-License-Identifier: MIT
#include "toolkit/content/toast_mgr.h"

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
