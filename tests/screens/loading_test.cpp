// SPDX-License-Identifier: MIT
// The loading screen lives through its seconds: the title lands letter by letter and glides up
// when the bar starts, the hero in the worn skin runs under the spirit, tips take turns.
#include <algorithm>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/player/skin_model.h"
#include "screens/loading/loading_tips.h"
#include "screens_fixture.h"

using screenstest::ScreensFixture;

namespace {

struct Loading : ScreensFixture {
    void SetUp() override {
        ScreensFixture::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(scene(), "Loading");
    }
    /// Runs until `t` seconds since the loading scene opened.
    void at(double t) { seconds(t - e->time().time()); }
    glm::vec3 onScreen(const char* path) {
        engine::Transform* t = find("LoadingStage")->transform().find(path);
        EXPECT_NE(t, nullptr) << path;
        auto* cam = find("LoadingStage")
                        ->transform()
                        .find("LoadingCameraRig/camera")
                        ->object()
                        .getComponent<engine::Camera>();
        return cam->worldToScreen(t ? t->position() : glm::vec3(0.0f), {1920, 1080});
    }
    engine::Rect rectOf(const char* name) {
        const engine::Rect r = get<engine::RectTransform>(name).worldRect();
        // Screen pixels, y down (the canvas is 1080 high here).
        return {{r.min.x, 1080.0f - r.max.y}, {r.max.x, 1080.0f - r.min.y}};
    }
};

bool inside(glm::vec3 p) {
    return p.x > 0 && p.x < 1920 && p.y > 0 && p.y < 1080 && p.z > 0;
}

}  // namespace

TEST_F(Loading, TheLogoAnimatesAndTheBarShowsTheHeroTheSpiritAndTips) {
    // The logo: the title's letters land one after another under the stars; the hero is out of view.
    at(0.3);
    const auto letters = all("letter0").size() + all("letter10").size();
    ASSERT_EQ(letters, 2u) << "one text per letter";
    const float firstEarly = find("letter0")->transform().localScale().x;
    const float lastEarly = find("letter10")->transform().localScale().x;
    EXPECT_GT(firstEarly, lastEarly) << "the first letter is ahead of the last";
    at(1.4);
    EXPECT_NEAR(find("letter10")->transform().localScale().x, 1.0f, 0.01f);
    EXPECT_GT(get<engine::Text>("UILogo").color().a, 0.9f) << "the tagline is up";
    EXPECT_FALSE(inside(onScreen("hero/Model/Head"))) << "the camera looks at the sky";
    EXPECT_TRUE(inside(onScreen("spirit"))) << "the spirit loops in the sky";
    const float titleLow = rectOf("title").min.y;

    // The bar: the title has glided up, the hero runs between it and the tip, the spirit at his shoulder.
    at(3.5);
    EXPECT_LT(rectOf("title").min.y, titleLow - 250.0f);
    const glm::vec3 head = onScreen("hero/Model/Head"), feet = onScreen("hero");
    ASSERT_TRUE(inside(head) && inside(feet));
    EXPECT_GT(head.y, rectOf("title").max.y) << "the title does not cover the hero";
    EXPECT_LT(feet.y, rectOf("tipText").min.y + 20.0f) << "nor does the tip";
    const glm::vec3 spirit = find("LoadingStage")->transform().find("spirit")->position();
    const glm::vec3 hero = find("LoadingStage")->transform().find("hero")->position();
    EXPECT_LT(glm::distance(spirit, hero + glm::vec3(-0.65f, 1.25f, 0.3f)), 0.8f);
    EXPECT_LT(spirit.x, hero.x) << "behind him, off his face";
    const std::string firstTip = text("tipText");
    EXPECT_NE(std::find(screens::LoadingTips::kTips.begin(), screens::LoadingTips::kTips.end(), firstTip),
              screens::LoadingTips::kTips.end());
    EXPECT_GT(get<engine::Text>("tipText").color().a, 0.9f);
    const float wave = find("letter3")->getComponent<engine::RectTransform>()->anchoredPosition.y;
    const float rock = find("Rock")->transform().localPosition().x;
    at(5.5);
    EXPECT_NE(text("tipText"), firstTip) << "the next tip";
    EXPECT_NE(find("letter3")->getComponent<engine::RectTransform>()->anchoredPosition.y, wave)
        << "the letters ride a wave";
    EXPECT_NE(find("Rock")->transform().localPosition().x, rock) << "the meadow scrolls by";

    // Still the loading screen's seven seconds.
    at(6.9);
    EXPECT_EQ(scene(), "Loading");
    EXPECT_TRUE(reach("Level_1"));
}

TEST_F(Loading, TheHeroWearsTheWornSkin) {
    gd().SetSkinSellect(9);  // saved: the next start reads it
    bootScreens();
    ASSERT_EQ(scene(), "Loading");
    frames(2);
    const auto* shown = find("LoadingStage")->transform().find("hero/Model/Body");
    ASSERT_NE(shown, nullptr);
    const auto* mesh = shown->object().getComponent<engine::MeshRenderer>()->mesh.get();
    EXPECT_EQ(mesh, gameplay::SkinModel::meshesOf(9).body.get());
}
