// SPDX-License-Identifier: MIT
// The level's HUD: its progress bar, hearts and lives, and the way to the pause popup.
#include <cstdint>

#include "data/catalogues/level_progress.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "screens/hud/game_play_panel.h"
#include "tests/screens/screens_fixture.h"

using screens::GamePlayPanel;
using screenstest::ScreensFixture;

// Checks the level HUD in two ways. The progress rule is called directly with a small catalogue
// built by hand, so edge levels need no scene. The other tests open real levels and compare texts,
// sizes and shown objects after changing the record or posting events. Changing the record alone
// does not refresh the HUD; the matching event has to follow.
TEST(GamePlayPanelProgress, ShowsTheBlockOfTenAndHidesPastTheLastLevelAndOnBosses) {
    data::LevelProgress catalogue;
    catalogue.levelinform.resize(60);
    catalogue.levelinform[24].levelType = data::LevelTypeP::boss;  // level 25
    const struct {
        int level;
        // The bar's fill is the last digit of the level over ten, so 59 gives 0.9 and 60 gives
        // 0.0. An empty value hides the bar: level 0, 61 past the end, and the boss level 25.
        std::optional<float> value;
    } cases[] = {{1, 0.1f},  {9, 0.9f},          {10, 0.0f},         {20, 0.0f},       {59, 0.9f},
                 {60, 0.0f}, {61, std::nullopt}, {25, std::nullopt}, {0, std::nullopt}};
    for (const auto& c : cases) {
        const auto got = GamePlayPanel::ProgressFor(c.level, &catalogue);
        // Stops here on a mismatch, so the expected value is never read when it is empty.
        ASSERT_EQ(got.has_value(), c.value.has_value()) << "level " << c.level;
        if (got) {
            EXPECT_FLOAT_EQ(*got, *c.value) << "level " << c.level;
        }
    }
    catalogue.levelinform[59].levelType = data::LevelTypeP::boss;
    EXPECT_FALSE(GamePlayPanel::ProgressFor(60, &catalogue)) << "a boss level 60 hides it too";
}

TEST_F(ScreensFixture, TheHudFollowsTheLevelBeingPlayedNotTheFrontier) {
    // A frontier of 12 would give 0.2; the level being played, 5, must give 0.5.
    gd().SetCurrentLevel(12);
    open("Level_5");
    EXPECT_EQ(text("leveltxt"), "Level 5");
    EXPECT_TRUE(shown("levelProgressBar"));
    EXPECT_FLOAT_EQ(get<engine::Slider>("levelProgressBar").value(), 0.5f);

    // Copied as a number, because opening the next level replaces the object it is read from.
    const float withBar = get<engine::RectTransform>("levelBar").sizeDelta.y;

    open("Level_10");  // a boss level of the game's catalogue
    EXPECT_FALSE(shown("levelProgressBar"));
    // The title alone: the panel is lower, its top edge where it was, the title in its middle.
    const auto& panel = get<engine::RectTransform>("levelBar");
    EXPECT_LT(panel.sizeDelta.y, withBar);
    // The position is the panel's centre, so adding half the height gives its top edge.
    EXPECT_FLOAT_EQ(panel.anchoredPosition.y + panel.sizeDelta.y * 0.5f, GamePlayPanel::kLevelPanelTop);
    EXPECT_FLOAT_EQ(get<engine::RectTransform>("leveltxt").anchoredPosition.y, -panel.sizeDelta.y * 0.5f);
}

TEST_F(ScreensFixture, HeartsFollowTheHeroAndLivesTheRecord) {
    gd().SetLife(4);
    open("Level_1");
    EXPECT_EQ(text("lifeTxt"), "4");
    auto heartsShown = [&] {
        int n = 0;
        for (engine::Object* h : all("heartImg")) n += h->activeSelf() ? 1 : 0;
        return n;
    };
    ASSERT_EQ(all("heartImg").size(), 3u);
    const struct {
        std::int32_t hearts;
        int shown;
    } cases[] = {{2, 2}, {0, 0}, {1, 1}, {10, 3}};
    // Ten hearts still light only the three images there are.
    for (const auto& c : cases) {
        toolkit::EventDispatcher::PostEvent(toolkit::EventID::UpdateHeart, nullptr, c.hearts);
        EXPECT_EQ(heartsShown(), c.shown) << c.hearts << " hearts";
    }
    // The record now says 2, but the text keeps 4 until UpdateData is posted.
    gd().SetLife(2);
    EXPECT_EQ(text("lifeTxt"), "4") << "lives refresh on the event only";
    toolkit::EventDispatcher::PostEvent(toolkit::EventID::UpdateData, nullptr);
    EXPECT_EQ(text("lifeTxt"), "2");
}

TEST_F(ScreensFixture, ThePauseButtonOpensThePausePopup) {
    open("Level_1");
    EXPECT_FALSE(toolkit::CanvasManager::IsSpecificUIShown("Popup/PausePopup"));
    click("pauseButton");
    EXPECT_TRUE(toolkit::CanvasManager::IsSpecificUIShown("Popup/PausePopup"));
    EXPECT_TRUE(shown("PausePopup"));
}
