// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/physics/collider.h"
#include "gameplay/spirit/bullet_player.h"
#include "services/boot/data_manager.h"
#include "tests/gameplay/spirit_fixture.h"

using namespace gameplay;
using gameplay_test::LevelFixture;

namespace {

// Runs a spirit against hand-placed targets in a level built with the frontier at 3. Tests add
// markers to its list, let a frame pass so that it picks an index into that list, then hold or
// release the trigger and count bullets and hits. Picking the nearest and checking that it can be
// seen are separate steps, and several tests rely on that split. A second fixture at the end
// starts from an earlier level, where the spirit has yet to be given.
struct SpiritTest : LevelFixture {
    Spirits* spirit = nullptr;
    void SetUp() override {
        LevelFixture::SetUp();
        loadLevel(3);
        spirit = buildSpirit(scene(), nullptr).getComponent<Spirits>();
        spirit->cantInsSpirit = true;  // no catalogue here; the skin has its own test
        e.frame();
    }
};

TEST_F(SpiritTest, ChoosesTheNearestAndTheLaterOnTies) {
    struct Case {
        const char* what;
        std::vector<float> xs;  // candidates along x, in order of arrival
        // An index into `xs`, which is also the index in the spirit's list because markers are
        // added in the same order; -1 means that nothing was chosen.
        int chosen;
    };
    // With 5, 3 and 8 the nearest is 3, so index 1 is expected. With -4, 4 and 6 the first two tie
    // and the later one, again index 1, wins. A single candidate at 2500 is taken, yet two at 1500
    // and 2000 are both refused, so the range limit must not be applied to a lone candidate.
    const Case cases[] = {
        {"none", {}, -1},
        {"a single one is chosen however far", {2500.0f}, 0},
        {"the nearest", {5.0f, 3.0f, 8.0f}, 1},
        {"equal distances: the later", {-4.0f, 4.0f, 6.0f}, 1},
        {"several, all out of range", {1500.0f, 2000.0f}, -1},
    };
    for (const Case& c : cases) {
        // Emptying the list makes the next case's indices start at 0 again.
        spirit->targetShoot.clear();
        std::vector<engine::Object*> made;
        for (float x : c.xs) {
            made.push_back(&shootable("T", {x, 0, 0}));
            spirit->AddTargetShoot(marker(*made.back()));
        }
        e.frame();  // the search runs by itself every 0.01 s
        EXPECT_EQ(spirit->valueIdShoot, c.chosen) << c.what;
        for (auto* o : made) o->destroy();
        // Lets the destroyed targets go before the next case places its own.
        e.frame();
    }
}

TEST_F(SpiritTest, DeadMarkersLeaveTheListAndRemovalIgnoresStrangers) {
    engine::Object& a = shootable("A", {3, 0, 0});
    engine::Object& b = shootable("B", {6, 0, 0});
    spirit->AddTargetShoot(marker(a));
    spirit->AddTargetShoot(marker(b));
    spirit->AddTargetShoot(marker(a));  // duplicates are kept
    spirit->RemoveTargetShoot(nullptr);
    spirit->RemoveTargetShoot(marker(shootable("Stranger", {1, 0, 0})));
    spirit->RemoveTargetShoot(marker(a));  // the first occurrence only
    // The list was A, B, A. Neither null nor the stranger changed it, and removing A took the one
    // in front, which leaves B, A.
    ASSERT_EQ(spirit->targetShoot.size(), 2u);
    EXPECT_EQ(spirit->targetShoot[0].get(), marker(b));
    a.destroy();
    e.frame();
    // Destroying A drops its remaining duplicate too, so B stays at index 0 and the index must
    // still point at it.
    ASSERT_EQ(spirit->targetShoot.size(), 1u);
    EXPECT_EQ(spirit->valueIdShoot, 0);
    EXPECT_EQ(spirit->CheckCanShoot(), &b);
}

TEST_F(SpiritTest, TerrainBlocksTheLineOfSightToTheNearest) {
    engine::Object& near = shootable("Near", {4, 0, 0});
    engine::Object& far = shootable("Far", {-8, 0, 0});
    spirit->AddTargetShoot(marker(near));
    spirit->AddTargetShoot(marker(far));
    e.frame();
    EXPECT_EQ(spirit->CheckCanShoot(), &near);
    engine::Object& w = wall({2, 0, 0}, {0.5f, 4});
    e.frame();
    // The search goes by distance alone, so the near target stays chosen behind the wall. The
    // sight check then refuses it without moving on to the other candidate.
    EXPECT_EQ(spirit->valueIdShoot, 0);
    EXPECT_EQ(spirit->CheckCanShoot(), nullptr) << "the farther target in plain sight is not considered";
    // Bodies off the ray's layers (the hero, enemies that only hurt) do not block.
    w.setLayer(gameplay::Layers::Player);
    e.frame();
    EXPECT_EQ(spirit->CheckCanShoot(), &near);
    spirit->valueIdShoot = 5;  // the list shrank since the search
    EXPECT_EQ(spirit->CheckCanShoot(), nullptr);
}

TEST_F(SpiritTest, FiresEveryFifthOfASecondWhileHeldAndOnlyAtVisibleTargets) {
    spirit->timeDelayShoot = 0.0f;
    spirit->SetIsShoot(true);
    // Holding the trigger for longer than one firing interval shows that the lack of a target, not
    // the delay, is what stops the shot.
    e.run(0.5);
    EXPECT_EQ(bulletsOut(), 0) << "no candidate: nothing fires";
    engine::Object& t = shootable("T", {5, 1, 0});
    spirit->AddTargetShoot(marker(t));
    double firstShot = -1.0;
    // Fifteen frames are 0.25 s, a little more than one interval of 0.2 s. A shot seen at i = 12
    // gives 12 / 60 = 0.2, the latest the check below accepts.
    for (int i = 0; i < 15 && firstShot < 0; ++i) {
        e.frame();
        if (bulletsOut() > 0) firstShot = i / 60.0;
    }
    ASSERT_GE(firstShot, 0.0);
    EXPECT_LE(firstShot, 0.2 + 1e-6) << "the cadence kept running";
    EXPECT_NE(std::find(toolkit::AudioManager::mixBuffer.begin(), toolkit::AudioManager::mixBuffer.end(),
                        "bulletShoot"),
              toolkit::AudioManager::mixBuffer.end());
    e.run(1.0);
    spirit->SetIsShoot(false);
    // Gives the bullets still in flight time to land after the trigger is released, so that the
    // hits can be counted.
    e.run(1.0);
    EXPECT_EQ(bulletsOut(), 0) << "every bullet ended on the target and went back to the pool";
    const int shots = hits(t);
    EXPECT_GE(shots, 5);  // 1 + about 1.0 / 0.2 more
    EXPECT_LE(shots, 6);
    EXPECT_LE(content->pool().madeCount("Content/bullet"), 3) << "bullets are reused";
}

TEST_F(SpiritTest, BulletsPassTheHeroDeadEnemiesAndZonesAndEndOnTerrain) {
    // They start inside the spirit's own detection volume, which they never meet either.
    engine::Object& t = shootable("T", {6, 0, 0});
    wall({2, 0, 0}, {0.6f, 3}, gameplay::Layers::Player);        // the hero in the way
    wall({4.8f, 0, 0}, {0.4f, 3}, gameplay::Layers::DeadEnemy);  // a dead enemy falling through
    engine::Object& zone = scene().createObject("Zone");         // a trigger zone on the default layer
    zone.transform().setPosition({3.5f, 0, 0});
    zone.addComponent<engine::BoxCollider>(glm::vec3(2, 6, 1)).setTrigger(true);
    spirit->AddTargetShoot(marker(t));
    e.frame();
    // Clearing the delay makes the shot leave in the next frame. Releasing straight after that
    // frame keeps it to one bullet, which the exact hit count below needs.
    spirit->timeDelayShoot = 0.0f;
    spirit->SetIsShoot(true);
    e.frame();
    spirit->SetIsShoot(false);
    e.run(1.0);
    // A single hit proves that the bullet got past the hero's wall, the dead enemy and the zone on
    // its way to x = 6.
    EXPECT_EQ(hits(t), 1);
    EXPECT_EQ(content->pool().madeCount("Content/bloodFx"), 1);

    // A wall that rises after the shot left: the bullet ends on it, with its hit effect.
    spirit->timeDelayShoot = 0.0f;
    spirit->SetIsShoot(true);
    e.frame();
    spirit->SetIsShoot(false);
    // The wall has to come after the frame that fires: standing there earlier, it would block the
    // line of sight and no bullet would leave.
    engine::Object& w = wall({4.5f, 0, 0}, {0.4f, 6});
    e.run(1.0);
    // Still the one hit from the first shot, so the second bullet ended before the target.
    EXPECT_EQ(hits(t), 1);
    EXPECT_EQ(bulletsOut(), 0);
    w.destroy();
}

TEST_F(SpiritTest, ABulletWhoseTargetDiesVanishesWithoutExploding) {
    // The target stands far enough away that the bullet is still flying after one frame, which the
    // assertion on one bullet confirms before the target is destroyed.
    engine::Object& t = shootable("T", {9, 0, 0});
    spirit->AddTargetShoot(marker(t));
    e.frame();
    spirit->timeDelayShoot = 0.0f;
    spirit->SetIsShoot(true);
    e.frame();
    spirit->SetIsShoot(false);
    ASSERT_EQ(bulletsOut(), 1);
    t.destroy();
    e.frame();
    EXPECT_EQ(bulletsOut(), 0);
    EXPECT_EQ(content->pool().madeCount("Content/bloodFx"), 0);
}

TEST_F(SpiritTest, FollowsTheAnchorWithoutOvershootAndTheAnchorWanders) {
    engine::Object& hero = scene().createObject("Hero");
    // The anchor is the hero's child, so its local position is the wander offset, whatever the
    // hero's own place.
    engine::Object& anchor = scene().createObject("targetSpirits", &hero);
    hero.transform().setPosition({10, 0, 0});
    spirit->target = &anchor;
    float last = glm::distance(spirit->transform().position(), anchor.transform().position());
    for (int i = 0; i < 240; ++i) {
        e.frame();
        const glm::vec3 p = anchor.transform().localPosition();
        if (i > 60) {  // once the anchor has reached its wander box
            EXPECT_LE(std::abs(p.x), 0.35f + 1e-4f);
            EXPECT_GE(p.y, 0.0f);
            EXPECT_LE(p.y, 0.9f + 1e-4f);
        }
        const float d = glm::distance(spirit->transform().position(), anchor.transform().position());
        // For the first 30 frames the distance must shrink in each frame; a spirit that shot past
        // its anchor would see it grow again.
        if (i < 30) {
            EXPECT_LT(d, last);
        }
        last = d;
    }
    EXPECT_LT(last, 0.5f);
    spirit->target.reset();  // the hero died: the spirit holds still
    const glm::vec3 held = spirit->transform().position();
    e.run(0.3);
    EXPECT_EQ(spirit->transform().position(), held);
}

TEST_F(SpiritTest, WanderPointsStayInTheirBox) {
    // Both sides of zero must turn up over the 200 draws, since the bounds on the absolute value
    // would also hold for points on one side.
    bool sawNegX = false, sawPosX = false;
    for (int i = 0; i < 200; ++i) {
        const glm::vec3 p = spirit->TargetPosition();
        ASSERT_GE(std::abs(p.x), 0.15f);
        ASSERT_LE(std::abs(p.x), 0.35f);
        ASSERT_GE(p.y, 0.4f);
        ASSERT_LE(p.y, 0.9f);
        ASSERT_GE(std::abs(p.z), 0.15f);
        ASSERT_LE(std::abs(p.z), 0.35f);
        (p.x < 0 ? sawNegX : sawPosX) = true;
    }
    EXPECT_TRUE(sawNegX && sawPosX);
}

// Kept apart from SpiritTest, whose setup loads level 3 and turns off the model that this test
// needs to see.
struct SpiritGiven : LevelFixture {};

TEST_F(SpiritGiven, BeforeLevelThreeTheSpiritWaitsToBeGivenThenShowsTheSelectedModel) {
    loadLevel(2);
    auto& dm = scene().createObject("DataManager").addComponent<services::DataManager>();
    dm.spiritData.spiritInform = {{0, "Wisp", "", 0, "Spirits/Wisp"}, {1, "Ember", "", 2, "Spirits/Ember"}};
    // Selects the second entry of the list, so the model shown later must be called "Ember".
    gd->SetSpiritSellect(1);
    engine::Object& o = buildSpirit(scene(), nullptr);
    auto* spirit = o.getComponent<Spirits>();
    e.frame();
    EXPECT_FALSE(spirit->enabled());
    EXPECT_TRUE(spirit->cantInsSpirit);
    EXPECT_FALSE(o.getComponent<engine::Collider>()->enabled())
        << "nothing registers with a spirit not given";
    EXPECT_EQ(spirit->skin(), nullptr);

    // The spring trigger hands it over.
    spirit->setEnabled(true);
    spirit->SetSpiritSkin();
    e.frame();
    EXPECT_TRUE(o.getComponent<engine::Collider>()->enabled());
    ASSERT_NE(spirit->skin(), nullptr);
    EXPECT_EQ(spirit->skin()->name(), "Ember");
    spirit->SetSpiritSkin();  // again: replaces, never stacks
    e.frame();
    // The replaced model may still be listed as a child, so children marked destroyed are left out
    // of the count.
    int models = 0;
    for (auto* child : o.transform().children()) models += child->object().destroyed() ? 0 : 1;
    EXPECT_EQ(models, 1);
    EXPECT_EQ(o.getComponent<engine::Collider>()->isTrigger(), true);
    EXPECT_EQ(o.tag(), "Spirits");
    EXPECT_EQ(o.layer(), gameplay::Layers::Spirit);
}

}  // namespace
