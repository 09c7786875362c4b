// SPDX-License-Identifier: MIT
// The skin-trial stand: a skin the player does not own, for an earned video, worn for the rest
// of the level.
#include "gameplay/pickups/try_skin_ingame.h"

#include <string>
#include <vector>

#include "engine/core/build_scope.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/layers/layers.h"
#include "tests/screens/screens_fixture.h"

namespace {

// Puts a skin stand and a bare stand-alone hero body into an opened level and checks what is
// offered, what a finished or unfinished video gives, and when the stand hides. Touching is done
// by moving the hero's collider on and off the stand, with frames run in between so that physics
// notices. The trials counter records each trial event, which shows whether a skin was really
// handed out.
struct Stand : screenstest::ScreensFixture {
    int trials = 0;
    void SetUp() override {
        ScreensFixture::SetUp();
        // Uses the game's own layer matrix, so the hero's layer meets the stand under the same
        // rules as in a level.
        e->addSystem<engine::PhysicsWorld>(gameplay::Layers::matrix());
        toolkit::EventDispatcher::RegisterListener(
            toolkit::EventID::TrialSkin,
            toolkit::EventListener([this](engine::Component*, const toolkit::EventParam&) { ++trials; }));
    }
    gameplay::TrySkinIngame& place(const std::string& list) {
        engine::BuildScope scope(*e);
        engine::Object& o = e->scenes().active().createObject("TrySkinIngame");
        auto& s = o.addComponent<gameplay::TrySkinIngame>();
        // Set while the build scope is still open, as the candidates are worked out from this
        // text.
        s.skinList = list;
        return s;
    }
    engine::Object& heroAt(float x) {
        engine::Object& o = e->scenes().active().createObject("Hero");
        o.setTag("Player");
        o.setLayer(gameplay::Layers::Player);
        o.transform().setPosition({x, 0.5f, 0});
        engine::RigidBody::Settings s;
        // Nothing here needs a floor: without gravity he stays at the height he was given.
        s.useGravity = false;
        o.addComponent<engine::RigidBody>(s);
        o.addComponent<engine::CircleCollider>(0.3f);
        return o;
    }
};

TEST_F(Stand, OffersAnUnownedSkinAndGivesItOnlyForAnEarnedVideo) {
    gd().SetSkinUnlock(1);
    gd().SetSkinUnlock(3);
    open("Level_5");
    auto& stand = place("1, 2, 3, 4");
    frames(2);
    // Skins 1 and 3 are owned and drop out of \"1, 2, 3, 4\"; the rest keep their order.
    EXPECT_EQ(stand.idSkin, (std::vector<int>{2, 4}));
    // Either candidate may be chosen, so the later checks compare with stand.id and not with a
    // fixed number.
    EXPECT_TRUE(stand.id == 2 || stand.id == 4);
    ASSERT_TRUE(stand.object().activeSelf());
    EXPECT_FALSE(stand.allCollider.empty()) << "the model shown is the skin's own";
    for (auto& c : stand.allCollider) EXPECT_FALSE(c->enabled()) << "frozen and not colliding";

    engine::Object& hero = heroAt(0);
    frames(2);
    // A video that was not earned must leave the stand, the saved trial and the event count as
    // they were.
    endVideo(false);
    EXPECT_TRUE(stand.object().activeSelf());
    EXPECT_EQ(gd().TrySkin(), -1);
    EXPECT_EQ(trials, 0);
    // He has to leave before he can enter again: 20 units away ends the overlap, and the frames
    // let physics see it.
    hero.transform().setPosition({20, 0.5f, 0});
    frames(3);
    hero.transform().setPosition({0, 0.5f, 0});
    frames(2);
    endVideo(true);
    EXPECT_EQ(gd().TrySkin(), stand.id) << "the next entry asks again and this time earns it";
    EXPECT_EQ(trials, 1);
    EXPECT_FALSE(stand.object().activeSelf());
    // The trial lasts the level: the win of a plain level ends it.
    gd().SetCurrentLevel(5);
    e->findFirst<gameplay::LevelManager>()->Win();
    EXPECT_EQ(gd().TrySkin(), -1);
}

TEST_F(Stand, HidesWhenThePlayerOwnsEveryCandidate) {
    for (int id : {1, 2}) gd().SetSkinUnlock(id);
    open("Level_5");
    auto& stand = place("1,2");
    frames(2);
    EXPECT_FALSE(stand.object().activeSelf());
    // Blanks around a number are accepted, while the x and the empty place between two commas are
    // skipped.
    EXPECT_EQ(gameplay::TrySkinIngame::ParseList("4, x,7,,9"), (std::vector<int>{4, 7, 9}));
}

}  // namespace
