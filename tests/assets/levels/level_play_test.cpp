// SPDX-License-Identifier: MIT
// The levels played in the real game by their replays, watched frame by frame as the player sees
// them: the hero stays in view, nothing he must see (bees, the dummy, spikes) hides under the
// HUD's strip nor, ahead of him, under the on-screen buttons, no hint covers him, an enemy or the
// boss's heart bar, and a hero revived at a checkpoint is in view and unhurt while he stands there.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/game_app.h"
#include "app/input_replay.h"
#include "data/progress/gamedata.h"
#include "enemies/base/enemy_base.h"
#include "engine/character/character_motor.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/camera/level_framing.h"
#include "gameplay/level_flow/checkpoint.h"
#include "gameplay/level_flow/level_manager.h"
#include "gameplay/player/player.h"
#include "gameplay/story/timeline_player.h"
#include "tests/support/temp_folder.h"

namespace {

/// The real game, headless, on a fresh data folder.
struct Game {
    testsupport::TempFolder data;
    std::unique_ptr<app::GameApp> app;
    Game() {
        app::Options o;
        o.headless = true;
        o.dataDir = data.path();
        o.seed = 1;
        o.seedGiven = true;
        app = std::make_unique<app::GameApp>(o);
        frame();  // the record is read from the save on the first frame: set it afterwards
    }
    engine::Engine& e() { return app->engine(); }
    void frame() { app->frame(); }
    /// Loads level n with it as the frontier and gives its replay before the level's first frame.
    void play(int n) {
        std::ifstream f(std::string(SQ_SOURCE_DIR) + "/assets/replays/Level_" + std::to_string(n) + ".txt");
        std::stringstream text;
        text << f.rdbuf();
        data::Gamedata::I()->SetCurrentLevel(n);
        // A replay past level 12 that needs the double jump says so, as the replay tests read it;
        // the hero the level builds takes it from the record.
        data::Gamedata::I()->SetDoubleJump(text.str().find("\n# with the double jump") != std::string::npos);
        e().scenes().load("Level_" + std::to_string(n));
        frame();
        std::vector<app::ReplayEvent> events;
        std::string error;
        ASSERT_TRUE(app::InputReplay::parse(text.str(), events, error)) << error;
        ASSERT_EQ(e().system<app::InputReplay>()->start(events, e()), "");
    }
    gameplay::Player* hero() {
        gameplay::LevelManager* lm = gameplay::LevelManager::Live();
        return lm ? lm->playerScrip.get() : nullptr;
    }
};

/// A box on the screen in pixels, y down.
struct ScreenBox {
    glm::vec2 min{1e9f}, max{-1e9f};
    bool inFront = true;
};

ScreenBox onScreen(const engine::Camera& cam, glm::ivec2 screen, const engine::Object& o) {
    std::vector<engine::MeshRenderer*> parts;
    o.getComponentsInChildren(parts);
    engine::Bounds b;
    for (auto* r : parts) b.encapsulate(r->worldBounds());
    if (!b.valid) b.encapsulate(o.transform().position());
    ScreenBox box;
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner(i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y,
                               i & 4 ? b.max.z : b.min.z);
        const glm::vec3 p = cam.worldToScreen(corner, screen);
        box.inFront = box.inFront && p.z > 0.0f;
        box.min = glm::min(box.min, glm::vec2(p));
        box.max = glm::max(box.max, glm::vec2(p));
    }
    return box;
}

/// How far down from the top of the screen the HUD's strip reaches, as a fraction of its height.
float hudBottom(engine::Engine& e) {
    float lowest = 0.0f;
    for (const char* name : {"heartBar", "lifeBar", "levelBar", "pauseButton", "bossHeartBarBG"})
        if (engine::Object* o = e.find(name))
            if (auto* rt = o->getComponent<engine::RectTransform>())
                lowest = std::max(lowest, 1.0f - rt->worldRect().min.y / engine::Canvas::size().y);
    return lowest;
}

/// The showing toast's panel on the screen in pixels, y down; an empty box when none shows.
ScreenBox toastBox(Game& g, glm::ivec2 screen) {
    ScreenBox b;
    engine::Object* toast = g.e().find("ToastCanvas/panel");
    auto* rt = toast ? toast->getComponent<engine::RectTransform>() : nullptr;
    if (!rt) return b;
    const engine::Rect r = rt->worldRect();
    const float k = static_cast<float>(screen.y) / engine::Canvas::size().y;
    b.min = {r.min.x * k, static_cast<float>(screen.y) - r.max.y * k};
    b.max = {r.max.x * k, static_cast<float>(screen.y) - r.min.y * k};
    return b;
}

bool overlaps(const ScreenBox& a, const ScreenBox& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// The part of an enemy between world x `from` and `to` on the screen; an empty box when none of
/// it lies there.
ScreenBox partOnScreen(const engine::Camera& cam, glm::ivec2 screen, const engine::Object& o, float from,
                       float to) {
    std::vector<engine::MeshRenderer*> parts;
    o.getComponentsInChildren(parts);
    engine::Bounds b;
    for (auto* r : parts) b.encapsulate(r->worldBounds());
    ScreenBox box;
    if (!b.valid) return box;
    b.min.x = std::max(b.min.x, from), b.max.x = std::min(b.max.x, to);
    if (b.min.x >= b.max.x) return box;
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 p = cam.worldToScreen(
            {i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y, i & 4 ? b.max.z : b.min.z}, screen);
        box.min = glm::min(box.min, glm::vec2(p));
        box.max = glm::max(box.max, glm::vec2(p));
    }
    return box;
}

/// The on-screen buttons that show, as boxes on the screen in pixels, y down.
std::vector<std::pair<std::string, ScreenBox>> buttonBoxes(Game& g, glm::ivec2 screen) {
    std::vector<std::pair<std::string, ScreenBox>> out;
    const float k = static_cast<float>(screen.y) / engine::Canvas::size().y;
    for (const char* name : {"leftButton", "rightButton", "jumpButton", "shootButton", "handButton"}) {
        engine::Object* o = g.e().find(name);
        auto* rt = o && o->activeInHierarchy() ? o->getComponent<engine::RectTransform>() : nullptr;
        if (!rt) continue;
        const engine::Rect r = rt->worldRect();
        ScreenBox b;
        b.min = {r.min.x * k, static_cast<float>(screen.y) - r.max.y * k};
        b.max = {r.max.x * k, static_cast<float>(screen.y) - r.min.y * k};
        out.emplace_back(name, b);
    }
    return out;
}

/// What went wrong in this frame, as lines naming the time and the object.
void watch(Game& g, double t, float hud, std::vector<std::string>& faults) {
    auto* world = g.e().system<engine::RenderWorld>();
    engine::Camera* cam = world ? world->mainCamera() : nullptr;
    if (!cam) return;
    const glm::ivec2 screen = world->screenSize();
    const float hudPx = hud * static_cast<float>(screen.y);
    char line[200];
    for (engine::Component* c : g.e().scenes().active().components()) {
        auto* enemy = dynamic_cast<enemies::EnemyBase*>(c);
        if (!enemy || enemy->isDeath || !enemy->object().activeInHierarchy()) continue;
        const ScreenBox box = onScreen(*cam, screen, enemy->object());
        const float cx = (box.min.x + box.max.x) * 0.5f;
        if (!box.inFront || cx < 0.0f || cx > static_cast<float>(screen.x)) continue;
        if (overlaps(toastBox(g, screen), box)) {
            std::snprintf(line, sizeof line, "%.2f s: a toast covers %s", t, enemy->object().name().c_str());
            faults.push_back(line);
        }
        if (box.min.y < hudPx) {
            std::snprintf(line, sizeof line, "%.2f s: %s's top at %.0f px, under the HUD (to %.0f px)", t,
                          enemy->object().name().c_str(), box.min.y, hudPx);
            faults.push_back(line);
        }
    }
    // Nor the boss's heart bar.
    if (engine::Object* bar = g.e().find("bossHeartBarBG"); bar && bar->activeInHierarchy())
        if (auto* rt = bar->getComponent<engine::RectTransform>()) {
            const engine::Rect r = rt->worldRect();
            const float k = static_cast<float>(screen.y) / engine::Canvas::size().y;
            ScreenBox b;
            b.min = {r.min.x * k, static_cast<float>(screen.y) - r.max.y * k};
            b.max = {r.max.x * k, static_cast<float>(screen.y) - r.min.y * k};
            if (overlaps(toastBox(g, screen), b)) {
                std::snprintf(line, sizeof line, "%.2f s: a toast covers the boss's heart bar", t);
                faults.push_back(line);
            }
        }
    gameplay::Player* p = g.hero();
    if (!p || p->heart <= 0) return;
    // What lies ahead of him as he runs (spikes, pits, bees) shows clear of the on-screen buttons.
    if (engine::CharacterMotor* motor = p->myCharacter.get(); motor && motor->isGrounded()) {
        const float x = p->transform().position().x, ahead = gameplay::LevelFraming::kSeeAhead;
        const float from = motor->facing() > 0 ? x : x - ahead, to = motor->facing() > 0 ? x + ahead : x;
        const auto buttons = buttonBoxes(g, screen);
        for (engine::Component* c : g.e().scenes().active().components()) {
            auto* enemy = dynamic_cast<enemies::EnemyBase*>(c);
            if (!enemy || enemy->isDeath || !enemy->object().activeInHierarchy()) continue;
            const ScreenBox part = partOnScreen(*cam, screen, enemy->object(), from, to);
            for (const auto& [name, b] : buttons)
                if (overlaps(part, b)) {
                    std::snprintf(line, sizeof line, "%.2f s: %s, ahead of the hero at x %.1f, under the %s",
                                  t, enemy->object().name().c_str(), x, name.c_str());
                    faults.push_back(line);
                }
        }
    }
    const ScreenBox box = onScreen(*cam, screen, p->object());
    // A hint (a toast) never covers the hero.
    if (const ScreenBox tb = toastBox(g, screen); overlaps(tb, box)) {
        std::snprintf(line, sizeof line,
                      "%.2f s: a toast at %.0f-%.0f px high covers the hero at %.0f-%.0f px", t, tb.min.y,
                      tb.max.y, box.min.y, box.max.y);
        faults.push_back(line);
    }
    if (box.min.x < 0.0f || box.max.x > static_cast<float>(screen.x) || box.min.y < hudPx ||
        box.max.y > static_cast<float>(screen.y)) {
        std::snprintf(line, sizeof line, "%.2f s: the hero at %.0f-%.0f x %.0f-%.0f px is not in view", t,
                      box.min.x, box.max.x, box.min.y, box.max.y);
        faults.push_back(line);
    }
}

/// The levels whose replays these checks play. A level starts the random series afresh from the
/// run's seed as it is built, and each boss draws from its own series seeded then, so each boss
/// fights here as when its level is loaded directly or entered from home.
constexpr int kPlayed[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 20, 30, 40, 50, 60};

/// Frames a replay may take to win its level: the meadow's plain levels last up to 90 s.
constexpr int kLongestRun = 60 * 120;

std::string firstFew(const std::vector<std::string>& faults) {
    std::string s;
    for (std::size_t i = 0; i < faults.size() && i < 6; ++i) s += "\n  " + faults[i];
    return s + "\n  (" + std::to_string(faults.size()) + " frames in all)";
}

TEST(LevelPlay, TheCameraKeepsTheHeroAndWhatHeMustSeeClearOfTheHud) {
    Game g;
    for (int n : kPlayed) {
        SCOPED_TRACE("Level_" + std::to_string(n));
        g.play(n);
        g.frame();  // the level's first frame opens the HUD
        const float hud = hudBottom(g.e());
        EXPECT_GT(hud, 0.05f) << "no HUD found";
        std::vector<std::string> faults;
        for (int f = 1; f < kLongestRun && g.e().scenes().active().name() == "Level_" + std::to_string(n);
             ++f) {
            // A cut-scene frames what it shows on purpose.
            if (!gameplay::TimelinePlayer::HoldsBack()) watch(g, f / 60.0, hud, faults);
            g.frame();
        }
        EXPECT_NE(g.e().scenes().active().name(), "Level_" + std::to_string(n))
            << "the replay did not win the level within " << kLongestRun / 60 << " s";
        EXPECT_TRUE(faults.empty()) << firstFew(faults);
    }
}

TEST(LevelPlay, AHeroRevivedAtACheckpointIsInViewAndUnhurtWhileHeStands) {
    Game g;
    for (int n : kPlayed) {
        std::vector<float> checkpoints;
        {
            g.play(n);
            g.frame();
            for (engine::Component* c : g.e().scenes().active().components())
                if (auto* cp = dynamic_cast<gameplay::Checkpoint*>(c))
                    checkpoints.push_back(cp->transform().position().x);
        }
        for (float x : checkpoints) {
            SCOPED_TRACE("Level_" + std::to_string(n) + ", the checkpoint at x " + std::to_string(x));
            g.play(n);
            // The replay takes him well past the checkpoint (into the valley of level 5); there he dies.
            for (int f = 0; f < kLongestRun; ++f) {
                g.frame();
                gameplay::Player* p = g.hero();
                if (p && p->transform().position().x > x + 10.0f) break;
            }
            g.e().system<app::InputReplay>()->stop();
            g.frame();
            gameplay::Player* dead = g.hero();
            ASSERT_NE(dead, nullptr);
            data::Gamedata::I()->SetLife(3);  // a life to spend on the revive
            dead->Death(dead->heart);
            for (int f = 0; f < 60 * 4 && (g.hero() == dead || !g.hero()); ++f) g.frame();
            gameplay::Player* p = g.hero();
            ASSERT_TRUE(p && p != dead) << "no revive";
            EXPECT_NEAR(p->transform().position().x, x, 0.1f);
            const float hud = hudBottom(g.e());
            std::vector<std::string> faults;
            for (int f = 0; f < 120; ++f) {
                g.frame();
                watch(g, f / 60.0, hud, faults);
                if (p->heart < 3) {
                    ADD_FAILURE() << "hurt " << f / 60.0 << " s after the revive, standing at the checkpoint";
                    break;
                }
            }
            EXPECT_TRUE(faults.empty()) << firstFew(faults);
        }
    }
}

}  // namespace
