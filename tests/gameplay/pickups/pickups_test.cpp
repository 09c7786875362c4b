// SPDX-License-Identifier: MIT
// What a hero opens, frees and picks up in a level: the reward chest, the cage and the
// double-jump orb, on a small level with a real hero and real bullets.
#include <cstdint>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/character/character_motor.h"
#include "engine/core/build_scope.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "gameplay/level/game_manager.h"
#include "gameplay/pickups/cage.h"
#include "gameplay/pickups/chest_ads.h"
#include "gameplay/pickups/collect_double_jump.h"
#include "tests/gameplay/hero_fixture.h"

namespace {

// Places each pickup in a played level and checks how its state changes as bullets, events and
// time act on it. place() builds the object and lets the test set its fields, shoot() touches it
// with a short-lived bullet, and the test then reads hearts, flags and which objects are shown.
// Chest and cage go through small derived types, because place() takes the object's name from the
// type. Many effects are delayed, so the amount of time run between an action and its check is
// part of what is tested.
struct Pickups : herotest::HeroLevel {
    void SetUp() override {
        HeroLevel::SetUp();
        // The menu is added with the UI/ prefix, but it is looked up and popped as
        // Popup/ChestPopup.
        addMenu("UI/Popup/ChestPopup", toolkit::eUILayer::Popup);
    }
    template <class T, class F>
    T& place(const glm::vec3& at, F&& setup) {
        // The scope stays open until the return, so the position, the component and the caller's
        // own field values are all set inside it.
        engine::BuildScope scope(e);
        engine::Object& o = e.scenes().active().createObject(T::kName);
        o.transform().setPosition(at);
        T& c = o.addComponent<T>();
        setup(c);
        return c;
    }
    /// A hero bullet appearing at `at` for one frame, as a real one enters and is taken away.
    void shoot(const glm::vec3& at) {
        engine::Object& b = e.scenes().active().createObject("bullet");
        b.setTag("Bullet");
        b.setLayer(gameplay::Layers::HeroBullet);
        b.transform().setPosition(at);
        engine::RigidBody::Settings s;
        // Without gravity the bullet stays exactly at the given point for its one frame.
        s.useGravity = false;
        b.addComponent<engine::RigidBody>(s);
        b.addComponent<engine::CircleCollider>(0.08f).setTrigger(true);
        e.frame();
        b.destroy();
        // A frame without the bullet, so that the next shot at the same spot is a new entry and
        // not a continued overlap.
        e.frame();
    }
    bool chestPopupOpen() { return toolkit::CanvasManager::IsSpecificUIShown("Popup/ChestPopup") != nullptr; }
};

struct ChestAt : gameplay::ChestAds {
    static constexpr const char* kName = "ChestAds";
};
struct CageAt : gameplay::Cage {
    static constexpr const char* kName = "Cage";
};

TEST_F(Pickups, TheChestOpensOnTheHitThatEmptiesItsBarAndAgainAfterThePopupCloses) {
    play(9);
    auto& chest = place<ChestAt>({10, 0, 0}, [](ChestAt& c) { c.heart = 3; });
    e.run(0.1);
    // The second round shows that closing restores a full bar: it again takes three hits, not one,
    // to open the chest.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        shoot({10, 0.4f, 0});
        shoot({10, 0.4f, 0});
        EXPECT_FALSE(chest.isDeath);
        EXPECT_FALSE(chestPopupOpen()) << "two hits of three open nothing";
        EXPECT_TRUE(chest.heartBarBG->activeSelf()) << "the bar shows the hits";
        shoot({10, 0.4f, 0});
        EXPECT_TRUE(chest.isDeath);
        EXPECT_TRUE(chestPopupOpen());
        EXPECT_FALSE(chest.heartBarBG->activeSelf());
        // A bullet while the popup is open changes nothing.
        shoot({10, 0.4f, 0});
        // The heart count stops at 0 instead of going on to -1.
        EXPECT_EQ(chest.heart, 0);
        // The popup's close buttons post the event that shuts the chest with 3 hearts.
        toolkit::CanvasManager::Pop("Popup/ChestPopup");
        toolkit::EventDispatcher::PostEvent(toolkit::EventID::CloseChestAds, nullptr);
        EXPECT_FALSE(chest.isDeath);
        EXPECT_EQ(chest.heart, 3);
        e.run(0.5);
    }
}

TEST_F(Pickups, ACageShowsFromTheFrontierOnAndAlwaysNamesItsSkin) {
    struct Case {
        int frontier;
        // The level played is 7 in each row, so the cage shows while the frontier is at most 7 and
        // hides from 8 on.
        bool shows;
    } cases[] = {{7, true}, {3, true}, {8, false}, {20, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frontier);
        gd().SetCurrentLevel(c.frontier);
        // Static, so it would keep the 13 of the row before; clearing it proves that this cage
        // wrote it.
        gameplay::GameManager::idSkinRescue = 0;
        play(7);
        auto& cage = place<CageAt>({8, 0, 0}, [](CageAt& k) { k.id = 13; });
        e.run(0.1);
        EXPECT_EQ(cage.object().activeSelf(), c.shows);
        // Expected in the hidden rows as well: the id is set even when the cage switches itself
        // off.
        EXPECT_EQ(gameplay::GameManager::idSkinRescue, 13);
    }
}

TEST_F(Pickups, AShotOpenCageCheersThenTeleportsItsCharacterAway) {
    gd().SetCurrentLevel(7);
    play(7);
    // Two hearts, so the first shot can show an intact cage and the second a broken one.
    auto& cage = place<CageAt>({8, 0, 0}, [](CageAt& k) { k.heart = 2; });
    e.run(0.1);
    shoot({8, 0.9f, 0});
    EXPECT_TRUE(cage.cageObj->activeSelf());
    EXPECT_TRUE(cage.box->enabled());
    shoot({8, 0.9f, 0});
    EXPECT_TRUE(cage.isDeath);
    EXPECT_FALSE(cage.cageObj->activeSelf()) << "the bars break";
    EXPECT_FALSE(cage.box->enabled()) << "the hero walks through where it stood";
    EXPECT_TRUE(cage.destroyCageParticle->isPlaying());
    engine::Animator& anim = *cage.anim;
    // The cheer does not begin with the break itself but within the half second that follows.
    EXPECT_FALSE(anim.getBool("Rescue"));
    e.run(0.5);
    EXPECT_TRUE(anim.getBool("Rescue"));
    EXPECT_TRUE(anim.object().activeSelf());
    EXPECT_FALSE(cage.TeleParticle->isPlaying());
    // With the half second before it, this makes about 2.55 seconds since the break; the teleport
    // has to start somewhere between the two checks.
    e.run(2.05);
    EXPECT_TRUE(cage.TeleParticle->isPlaying());
    EXPECT_FALSE(anim.object().activeSelf()) << "gone home";
    shoot({8, 0.9f, 0});
    EXPECT_EQ(cage.heart, 0);
}

TEST_F(Pickups, TheDoubleJumpOrbGivesTheSecondJumpForGoodAndThenTheJumpHint) {
    // The listeners below hold references to these two locals, so both must live as long as events
    // can still arrive.
    std::vector<std::int32_t> tutorials;
    int endStories = 0;
    toolkit::EventDispatcher::RegisterListener(
        toolkit::EventID::Tutorial,
        toolkit::EventListener([&](engine::Component*, const toolkit::EventParam& p) {
            // any_cast needs the exact type: an event posted with another integer type would throw
            // here.
            tutorials.push_back(std::any_cast<std::int32_t>(p));
        }));
    toolkit::EventDispatcher::RegisterListener(
        toolkit::EventID::EndStory,
        toolkit::EventListener([&](engine::Component*, const toolkit::EventParam&) { ++endStories; }));
    play(12);
    ASSERT_EQ(lm().myCharacter->maxJumpCount(), 1);
    engine::Object& hint = e.scenes().active().createObject("hint");
    hint.setActive(false);
    engine::Object& controls = e.scenes().active().createObject("controls");
    controls.setActive(false);
    engine::Object* orb = nullptr;
    {
        engine::BuildScope scope(e);
        orb = &e.scenes().active().createObject("CollectDoubleJump");
        // Switched off before the component is added, so the half second run below must give the
        // hero nothing.
        orb->setActive(false);  // the cut-scene switches it on
        auto& c = orb->addComponent<gameplay::CollectDoubleJump>();
        c.tutorial = &hint;
        c.canvas = &controls;
    }
    e.run(0.5);
    EXPECT_FALSE(gd().DoubleJump());
    orb->setActive(true);
    e.frame();
    EXPECT_EQ(lm().myCharacter->maxJumpCount(), 2);
    EXPECT_TRUE(gd().DoubleJump());
    EXPECT_TRUE(hint.activeSelf());
    EXPECT_EQ(endStories, 1);
    EXPECT_TRUE(tutorials.empty()) << "the jump hint waits half a second";
    // The controls come back together with the hint, not with the pickup: still off here, on after
    // the next half second.
    EXPECT_FALSE(controls.activeSelf());
    e.run(0.5);
    // Comparing the whole list also proves that the hint was posted once and no more.
    EXPECT_EQ(tutorials, std::vector<std::int32_t>{2});
    EXPECT_TRUE(controls.activeSelf());
    // The flag is saved: the next hero (a revive) jumps twice from his first frame.
    lm().Revivel();
    e.run(0.2);
    ASSERT_NE(hero(), nullptr);
    // Read from the new hero's own controller, so the count must come from the saved flag and not
    // from the old hero.
    EXPECT_EQ(hero()->myCharacter->maxJumpCount(), 2);
}

}  // namespace
