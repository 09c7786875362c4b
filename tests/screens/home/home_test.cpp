// SPDX-License-Identifier: MIT
// The home screen: the victory payout and its offer, the play button at the end of the game,
// the badges, and the hero's skins.
#include <functional>
#include <limits>
#include <utility>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/color.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "gameplay/player/skin_model.h"
#include "screens/home/home_controller.h"
#include "screens/home/home_panel.h"
#include "tests/screens/screens_fixture.h"
#include "toolkit/content/toast_mgr.h"

using screenstest::ScreensFixture;

namespace {

// Drives the home screen by loading scenes, clicking controls and letting simulated seconds pass,
// then reads back shown objects, texts and the saved record. winAndGoHome fills the static result
// of a run before it opens Home, because the payout is made while the scene opens. Tests of a
// plain home call open directly. Balances are checked right after an action, since the record
// changes at once, while the counter texts are checked after waits that match the icon trails.
struct Home : ScreensFixture {
    void winAndGoHome(int level, int coins) {
        gameplay::GameManager::levelPlay = level;
        gameplay::GameManager::coinCollect = coins;
        services::LoadSceneManager::isWin = true;
        open("Home");
    }
};

}  // namespace

TEST_F(Home, AWinBanksTheCoinsAndTheCounterWaitsForTheTrail) {
    gd().SetCoin(50);
    gd().SetCurrentLevel(8);
    winAndGoHome(7, 120);
    // The record is paid during opening: 50 + 120 = 170. The counter checked below still shows the
    // old 50.
    EXPECT_EQ(gd().Coin(), 170);
    EXPECT_TRUE(shown("winPanel"));
    EXPECT_EQ(text("levelWinText"), "LEVEL 7 VICTORY");
    EXPECT_EQ(text("doubleCoinText"), "+120");
    EXPECT_TRUE(shown("doubleCoinButton"));
    EXPECT_FALSE(shown("playButton"));
    EXPECT_FALSE(shown("playLevelButton"));
    EXPECT_EQ(text("coinText"), "50");
    EXPECT_TRUE(gd().IsInitNubis()) << "push messaging starts with the first win";
    EXPECT_TRUE(shown("initNubisMesseger"));
    // 0.8 s, then 8 icons 0.15 s apart, then 1 s.
    seconds(2.9);
    // The trail takes 0.8 + 8 × 0.15 + 1 = 3.0 s, so 2.9 s is just before its end and the next 0.2
    // s step lands at 3.1 s, just after it.
    EXPECT_EQ(text("coinText"), "50");
    EXPECT_FALSE(shown("playLevelButton"));
    seconds(0.2);
    EXPECT_EQ(text("coinText"), "170");
    EXPECT_TRUE(shown("playLevelButton")) << "shown 3 s after opening";
    EXPECT_EQ(text("label"), "PLAY");
}

TEST_F(Home, TheDoubleCoinOfferPaysOnlyForAWatchedVideo) {
    for (bool earned : {false, true}) {
        // Each round starts from zero, so the win alone gives 120 and a watched video adds the
        // same 120 again, making 240.
        gd().SetCoin(0);
        winAndGoHome(3, 120);
        // Waits out the 3 s payout trail before the offer is clicked.
        seconds(3.5);
        click("doubleCoinButton");
        endVideo(earned);
        EXPECT_EQ(gd().Coin(), earned ? 240 : 120) << earned;
        // A video that was not earned leaves the offer up; a paid one removes it.
        EXPECT_EQ(shown("doubleCoinButton"), !earned) << earned;
    }
}

TEST_F(Home, TheLifeOfferAddsLivesAndTheCounterFollowsTheSlowerTrail) {
    gd().SetLife(1);
    open("Home");
    EXPECT_EQ(text("lifeRewardText"), "+2");
    click("lifeAdsButton");
    endVideo(true);
    // The record holds 1 + 2 = 3 as soon as the video ends, while the text stays at 1 until the
    // trail is over: 0.8 + 8 × 0.2 + 1 = 3.4 s, between the checks at 3.3 s and 3.5 s.
    EXPECT_EQ(gd().Life(), 3);
    EXPECT_TRUE(shown("lifeCollect"));
    EXPECT_EQ(text("lifeGetText"), "+2");
    // 0.8 s, then 8 icons 0.2 s apart, then 1 s, from the answer on.
    seconds(3.3);
    EXPECT_EQ(text("lifeText"), "1");
    seconds(0.2);
    EXPECT_EQ(text("lifeText"), "3");
}

TEST_F(Home, CoinsAndLivesStopAtTheLargestNumberInsteadOfWrappingNegative) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // `record coin 2147483647` and then a win.
    gd().SetCoin(kMost);
    winAndGoHome(3, 120);
    // The balance was already full, so the 120 coins must leave it unchanged; a plain int addition
    // would overflow.
    EXPECT_EQ(gd().Coin(), kMost);
    // A remote reward of 2147483647 for a watched video, on top of a balance.
    sdk().valueConfrig.coinReward = kMost;
    sdk().valueConfrig.lifeReward = kMost;
    // Both balances are above zero, so adding the largest reward goes past the int range in each
    // case.
    gd().SetCoin(5);
    gd().SetLife(3);
    open("Home");
    click("coinAdsButton");
    endVideo(true);
    EXPECT_EQ(gd().Coin(), kMost);
    click("lifeAdsButton");
    endVideo(true);
    EXPECT_EQ(gd().Life(), kMost);
    // A run that banked 2147483647 (kill rewards stop there too), and the double-coin offer on it.
    gd().SetCoin(1);
    // Two additions are at risk here: 1 + kMost when the win is banked, then another kMost from
    // the doubled payout on a balance that is already full.
    winAndGoHome(3, kMost);
    EXPECT_EQ(gd().Coin(), kMost);
    seconds(3.5);
    click("doubleCoinButton");
    endVideo(true);
    EXPECT_EQ(gd().Coin(), kMost);
}

TEST_F(Home, WithoutAWinPlayAndTheLevelMapShowAtOnce) {
    open("Home");
    EXPECT_FALSE(shown("winPanel"));
    EXPECT_TRUE(shown("playButton"));
    EXPECT_TRUE(shown("sellectLevelButton"));
    EXPECT_FALSE(shown("doubleCoinButton"));
    EXPECT_FALSE(shown("coinCollect"));
    // The mark has to be set before the click, so that reloaded() can tell the newly loaded scene
    // from the one already open.
    mark();
    click("playButton");
    EXPECT_TRUE(reloaded());
    EXPECT_EQ(scene(), "Level_1");
}

TEST_F(Home, PastTheLastLevelPlayLeadsToTheLevelMapInsteadOfALevel) {
    // The game has 60 levels, so a frontier of 61 means that all of them are done and there is no
    // Level_61 to load.
    gd().SetCurrentLevel(61);
    open("Home");
    click("playButton");
    // Leaves time for a scene change, so that still being in Home means none was started.
    seconds(1.5);
    EXPECT_EQ(scene(), "Home");
    EXPECT_TRUE(shown("sellectLevelButton"));

    // The frontier is still 61. Once the 3 s payout is over, the level map button comes up in
    // place of the next level's button.
    winAndGoHome(60, 10);
    seconds(3.1);
    EXPECT_TRUE(shown("sellectLevelButton"));
    EXPECT_FALSE(shown("playLevelButton"));
}

TEST_F(Home, AFirstStartAtLevelZeroBecomesLevelOne) {
    // Writes the field itself rather than going through SetCurrentLevel, so the saved record
    // really holds zero when Home opens and corrects it.
    gd().Data().currentLevel = 0;
    gd().Save();
    open("Home");
    EXPECT_EQ(gd().CurrentLevel(), 1);
}

TEST_F(Home, TheDailyBadgeComparesCalendarDates) {
    // The fixture's clock says 2026-12-24.
    const struct {
        // Year, month and day as one number. Only today's 20261224 hides the badge. 20251231 has a
        // later day and month than today but an earlier year, and 31 is no full date at all; both
        // show it.
        int stamp;
        bool badge;
    } cases[] = {{20261224, false}, {20261223, true}, {20251231, true}, {31, true}};
    for (const auto& c : cases) {
        gd().SetDateTimeDaily(c.stamp);
        open("Home");
        EXPECT_EQ(shown("notiDailly"), c.badge) << c.stamp;
    }
}

TEST_F(Home, SkinsDressTheBaseModelOrShowTheirOwn) {
    open("Home");
    auto* home = screens::HomeController::Instance();
    // Skin 9 is expected at index 2 below, so at least three models are needed.
    ASSERT_GE(home->skins.size(), 3u);
    home->ChangerSkinPlayer(3);
    EXPECT_EQ(home->baseSkin(), 3);
    EXPECT_TRUE(home->skins[0]->activeSelf());
    // Ids from 8 up have a model of their own at index id - 7, so 9 shows skins[2] and the base
    // model must be switched off.
    home->ChangerSkinPlayer(9);
    for (std::size_t i = 0; i < home->skins.size(); ++i) EXPECT_EQ(home->skins[i]->activeSelf(), i == 2) << i;
    // Spirits are indexed directly, without the offset that the skins have.
    home->ChangerSpirit(2);
    for (std::size_t i = 0; i < home->spirit.size(); ++i)
        EXPECT_EQ(home->spirit[i]->activeSelf(), i == 2) << i;
}

TEST_F(Home, TheHeroLooksAsInTheLevelsAndCarriesNoRagdoll) {
    open("Home");
    auto* home = screens::HomeController::Instance();
    engine::Scene& scene = e->scenes().active();
    auto meshOf = [](engine::Object& root, const char* part) {
        engine::Transform* t = root.transform().find(std::string("Model/") + part);
        return t ? t->object().getComponent<engine::MeshRenderer>()->mesh : nullptr;
    };
    // Colour variants dress the base model; the others show a model of their own. Back to a
    // variant last, so that the base model is dressed again after another one was shown.
    for (int id : {4, 0, 9, 15, 3}) {
        home->ChangerSkinPlayer(id);
        frames(1);
        // Ids below 8 share the base model at index 0; the others map to id - 7, so 9 gives 2 and
        // 15 gives 8.
        engine::Object* shown = home->skins[static_cast<std::size_t>(id < 8 ? 0 : id - 7)].get();
        ASSERT_TRUE(shown && shown->activeInHierarchy()) << id;
        // Builds the same skin the way the levels do, as the reference for the home model. It is
        // destroyed before the next id.
        engine::Object& level = gameplay::SkinModel::build(scene, nullptr, id);
        for (const char* part : {"Body", "Head", "ArmL", "ArmR", "LegL", "LegR"}) {
            // meshOf gives null for a missing part, and two nulls would compare equal, so the part
            // must exist before the meshes are compared.
            ASSERT_NE(meshOf(*shown, part), nullptr) << id << " " << part;
            EXPECT_EQ(meshOf(*shown, part), meshOf(level, part)) << id << " " << part;
        }
        level.destroy();
        std::vector<engine::RigidBody*> bodies;
        std::vector<engine::Collider*> colliders;
        shown->getComponentsInChildren(bodies, true);
        shown->getComponentsInChildren(colliders, true);
        EXPECT_TRUE(bodies.empty() && colliders.empty()) << id;
    }
    // The catalogue's first skin is green, in the levels and at home.
    home->ChangerSkinPlayer(0);
    frames(1);
    // The skin's colour is stored in the mesh's vertices, so one vertex of the body is enough to
    // read it.
    const auto& tunic = meshOf(*home->skins[0], "Body")->vertices.front().color;
    EXPECT_EQ(tunic, engine::rgb(0x4cb944));
}

TEST_F(Home, NoControlOfThePlayersScreensLeadsToADeveloperScene) {
    // The home screen and the new-skin screen.
    for (const char* screen : {"Home", "GetNewSkin"}) {
        open(screen);
        // Paths are kept instead of object pointers, because the screen is opened anew for every
        // control and the objects found here do not outlast that.
        std::vector<std::string> controls;
        for (const auto& o : e->scenes().active().objects())
            if (auto* c = o->getComponent<engine::Selectable>(); c && c->usable())
                controls.push_back(o->path());
        // An empty list would let the loop below pass without pressing anything.
        ASSERT_FALSE(controls.empty()) << screen;
        for (const std::string& path : controls) {
            open(screen);
            engine::Object* o = nullptr;
            for (const auto& obj : e->scenes().active().objects())
                if (!obj->destroyed() && obj->path() == path) o = obj.get();
            ASSERT_NE(o, nullptr) << path;
            auto* c = o->getComponent<engine::Selectable>();
            c->pointerDown();
            c->pointerUp(true);
            // Gives a scene change started by the press time to finish before the scene is
            // checked.
            seconds(2.0);
            EXPECT_NE(scene(), "Sandbox") << screen << ": " << path;
        }
    }
    open("GetNewSkin");
    click("closeButton");
    EXPECT_TRUE(reach("Home"));
}

TEST_F(Home, AWinIsBankedOnceWhateverLoadsHomeAgain) {
    const std::pair<const char*, std::function<void()>> reloads[] = {
        {"direct load", [&] { e->scenes().load("Home"); }},
        {"LoadHome", [] { services::LoadSceneManager::Instance()->LoadHome(); }},
        {"LoadHomeNoFade", [] { services::LoadSceneManager::Instance()->LoadHomeNoFade(); }},
    };
    for (const auto& [how, reload] : reloads) {
        gd().SetCoin(10);
        winAndGoHome(3, 120);
        // 10 + 120 = 130. The same number has to hold after the reload; a second payout would make
        // it 250.
        ASSERT_EQ(gd().Coin(), 130) << how;
        mark();
        reload();
        // Keeps the highest number of live home panels seen in a single frame, so two panels that
        // overlap only briefly during the change are caught too.
        std::size_t most = 0;
        for (int f = 0; f < 120; ++f) {
            e->frame();
            std::size_t open = 0;
            for (const auto& o : e->scenes().active().objects())
                if (!o->destroyed() && o->activeInHierarchy() && o->getComponent<screens::HomePanel>())
                    ++open;
            most = std::max(most, open);
        }
        // The marker is gone only if the scene was really replaced; without this the checks below
        // could pass on the old one.
        EXPECT_FALSE(find("testMarker")) << how << ": home was loaded again";
        EXPECT_EQ(most, 1u) << how;
        EXPECT_EQ(gd().Coin(), 130) << how;
        EXPECT_FALSE(shown("winPanel")) << how;
        EXPECT_FALSE(shown("confeti")) << how;
        EXPECT_TRUE(shown("playButton")) << how;
    }
    // The next win pays again.
    winAndGoHome(4, 5);
    // 130 from the last round plus 5: the earlier reloads used up their own win, not the next one.
    EXPECT_EQ(gd().Coin(), 135);
    EXPECT_TRUE(shown("winPanel"));
    EXPECT_TRUE(shown("confeti"));
}

TEST_F(Home, ThePlayButtonHasTheKeyboardAndGamepadFocusWhenHomeOpens) {
    for (const char* key : {"Return", "PadA"}) {
        open("Home");
        EXPECT_EQ(ui->focused(), &get<engine::Selectable>("playButton")) << key;
        mark();
        tap(key);
        EXPECT_TRUE(reloaded()) << key;
        EXPECT_EQ(scene(), "Level_1") << key;
    }
    // After a win the next level's button takes it when it shows, never the video offer.
    winAndGoHome(1, 10);
    // While the payout runs nothing has the focus, so a key press cannot start the video.
    EXPECT_EQ(ui->focused(), nullptr);
    seconds(3.1);
    EXPECT_EQ(ui->focused(), &get<engine::Selectable>("playLevelButton"));
}

TEST_F(Home, AToastNeverCoversAControlOfTheHomeScreen) {
    // One wide, one narrow and one very wide screen, each opened with and without a win, since the
    // layout and the set of usable controls differ.
    const glm::vec2 screens[] = {{1920, 1080}, {1440, 1080}, {2560, 1080}};
    for (glm::vec2 size : screens)
        for (bool won : {false, true}) {
            engine::Canvas::setScreenSize(size);
            if (won)
                winAndGoHome(2, 10);
            else
                open("Home");
            seconds(3.5);  // after a win the next level's button is up
            toolkit::ToastMgr::Instance()->Show("Coming soon!");
            seconds(0.5);
            engine::Object* toast = toolkit::ToastMgr::Instance()->panel.get();
            ASSERT_TRUE(toast && toast->activeInHierarchy());
            const engine::Rect t = toast->getComponent<engine::RectTransform>()->worldRect();
            int controls = 0;
            for (const auto& o : e->scenes().active().objects()) {
                auto* c = o->getComponent<engine::Selectable>();
                auto* rt = o->getComponent<engine::RectTransform>();
                // Controls that cannot be used at the moment may lie under the toast.
                if (!c || !rt || !c->usable()) continue;
                ++controls;
                const engine::Rect r = rt->worldRect();
                // The comparisons are strict, so rectangles that only share an edge do not count
                // as overlapping.
                const bool overlap =
                    r.min.x < t.max.x && t.min.x < r.max.x && r.min.y < t.max.y && t.min.y < r.max.y;
                EXPECT_FALSE(overlap)
                    << o->path() << " at " << size.x << "x" << size.y << (won ? " after a win" : "");
            }
            // Guards against a pass in which hardly any control was compared.
            EXPECT_GE(controls, 9);
        }
    // The screen size is static and would otherwise carry over into later tests.
    engine::Canvas::setScreenSize({1920, 1080});
}
