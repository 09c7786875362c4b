// SPDX-License-Identifier: MIT
#include <limits>
#include <vector>

#include "enemies/base/collider_enemy.h"
#include "enemies/base/dissolve_sphere.h"
#include "enemies/common/dummy.h"
#include "engine/animation/animator.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/spirit/spirits.h"
#include "gameplay/spirit/target_shoot.h"
#include "tests/enemies/enemy_fixture.h"

using enemies::Dummy;
using enemies::EnemyBase;
using enemies_test::EnemyWorld;

namespace {

// Puts a three-heart Dummy into a test world and checks what bullets do to it: hearts, health bar,
// death launch, coin reward, dissolving and the spirit's target list. Most tests fire with shoot,
// let time pass with run and then read the enemy's public fields; where a bullet is no use, Dame
// is called directly. Coins gather in the static GameManager::coinCollect, so tests compare it
// with a known or remembered value. A second fixture, Limb, repeats the hit and death checks
// through a separate collider on an arm.
struct Damage : EnemyWorld {
    Dummy* dummy = nullptr;
    void SetUp() override {
        EnemyWorld::SetUp();
        // The hearts are set in the callback, before the first frame, and the bar's fractions are
        // later taken out of these three: one hit leaves 2/3, or 0.667.
        dummy = &place<Dummy>("Dummy", {0, 0, 0}, [](engine::Object&, Dummy& d) { d.heart = 3; });
        engine.frame();
    }
    // Relative to an enemy standing at the origin; for one placed elsewhere its position is added.
    glm::vec3 middle() const { return {0.0f, 0.6f, 0.0f}; }
    bool barShown() const { return dummy->heartBarBG->activeSelf(); }
    // The bar shrinks by its local x scale, so 1 is full and 0.333 is one heart of three.
    float barFill() const { return dummy->heartBar->transform().localScale().x; }
};

TEST_F(Damage, EachBulletTakesAHeartAndTheBarShowsWhatIsLeft) {
    EXPECT_FALSE(barShown()) << "no bar before the first hit";
    struct Step {
        int heartsLeft;
        float fill;
        glm::vec4 color;
    };
    // The colour argument is not the fill: at 0.667 the bar has the colour for 1.0, and at 0.333
    // the one for 0.5.
    const std::vector<Step> steps = {{2, 0.667f, EnemyBase::HeartBarColor(1.0f)},
                                     {1, 0.333f, EnemyBase::HeartBarColor(0.5f)}};
    for (const Step& s : steps) {
        shoot(middle() + glm::vec3(0.15f, 0, 0));
        EXPECT_EQ(dummy->heart, s.heartsLeft);
        EXPECT_TRUE(barShown());
        EXPECT_NEAR(barFill(), s.fill, 1e-3);
        EXPECT_EQ(dummy->heartBarImg->color, s.color);
        EXPECT_FALSE(dummy->isDeath);
    }
    EXPECT_NE(EnemyBase::HeartBarColor(0.5f), EnemyBase::HeartBarColor(0.2f));
    EXPECT_EQ(gameplay::GameManager::coinCollect, 0);
    shoot(middle() + glm::vec3(0.15f, 0, 0));
    EXPECT_TRUE(dummy->isDeath);
    EXPECT_FALSE(barShown());
    EXPECT_EQ(dummy->object().layer(), gameplay::Layers::DeadEnemy);
    EXPECT_FALSE(dummy->targetShoot) << "the aim marker goes with the death";
    EXPECT_EQ(gameplay::GameManager::coinCollect, 100);
}

TEST_F(Damage, ASolidBulletCountsOnceLikeATriggerOne) {
    for (bool solid : {false, true}) {
        // Read anew in each pass, since both bullets hit the same enemy: 3 to 2, then 2 to 1, so
        // it is still alive for the second.
        const int before = dummy->heart;
        shoot(middle(), solid);
        EXPECT_EQ(dummy->heart, before - 1) << (solid ? "solid" : "trigger");
    }
}

TEST_F(Damage, BarStaysUpWhileHitsKeepComingAndHidesAfterTheLast) {
    // Both numbers are raised because the enemy has already had its first frame, and it has to
    // outlive the hits of this test.
    dummy->heart = dummy->totalHeart = 10;
    shoot(middle());
    EXPECT_TRUE(dummy->anim->getBool("Hit"));
    run(1.0);
    EXPECT_FALSE(dummy->anim->getBool("Hit")) << "the end of the wobble clears it for the next hit";
    shoot(middle());
    // This is 2.35 s after the first hit, so a timer still running from that one would have hidden
    // the bar. The next 0.2 s bring it to 1.55 s after the second hit, just past the limit.
    run(1.35);
    EXPECT_TRUE(barShown()) << "1.5 s counts from the second hit";
    run(0.2);
    EXPECT_FALSE(barShown());
}

TEST_F(Damage, DeathLaunchesAwayFromTheLastBulletAndIsFinal) {
    // The targets stand at x 20 and -20, well clear of the fixture's own enemy at 0.
    for (float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side);
        Dummy& d =
            place<Dummy>("Target", {side * 20.0f, 0, 0}, [](engine::Object&, Dummy& x) { x.heart = 1; });
        engine.frame();
        const int coins = gameplay::GameManager::coinCollect;
        // The bullet is 0.15 off the middle on the outer side. For side 1 it is on the right, so
        // the body must fly left with x speed between -3.1 and -1.9; multiplying by side lets the
        // same bounds serve the mirrored case.
        shoot(d.transform().position() + middle() + glm::vec3(side * 0.15f, 0, 0));
        ASSERT_TRUE(d.isDeath);
        const glm::vec3 v = d.riggi->velocity();
        EXPECT_EQ(d.directionForceDeath, side > 0 ? -1 : 1);
        EXPECT_LE(v.x * side, -1.9f) << "away from the bullet's side";
        EXPECT_GE(v.x * side, -3.1f);
        EXPECT_GT(v.y, 2.5f);
        EXPECT_EQ(gameplay::GameManager::coinCollect, coins + 100);
        // Later bullets pass the dead body: no heart is taken and nothing is paid again.
        shoot(d.transform().position() + glm::vec3(0, 0.5f, 0));
        EXPECT_EQ(d.heart, 0);
        EXPECT_EQ(gameplay::GameManager::coinCollect, coins + 100);
    }
}

TEST_F(Damage, TheKillRewardStopsAtTheLargestNumberInsteadOfWrappingNegative) {
    // The reward of 100 would pass the limit by 50, so the sum has to stop at the maximum.
    gameplay::GameManager::coinCollect = std::numeric_limits<int>::max() - 50;
    dummy->heart = 1;
    shoot(middle() + glm::vec3(0.15f, 0, 0));
    ASSERT_TRUE(dummy->isDeath);
    EXPECT_EQ(gameplay::GameManager::coinCollect, std::numeric_limits<int>::max());
}

TEST_F(Damage, AnEnemyKilledWhileSwitchedOffPaysNothing) {
    dummy->heart = 1;
    dummy->object().setActive(false);
    // Called directly, so that the hit lands on an object that is switched off.
    dummy->Dame();
    EXPECT_TRUE(dummy->isDeath);
    EXPECT_EQ(dummy->object().layer(), gameplay::Layers::DeadEnemy);
    // Gives a late payment time to show up before the coins are checked.
    run(0.2);
    EXPECT_EQ(gameplay::GameManager::coinCollect, 0);
}

TEST_F(Damage, TheBodyDissolvesAfterTheDelayAndIsGoneThreeSecondsLater) {
    // The delay counts from the death: at 0.4 s the effect is still off, at 0.6 s it is on.
    dummy->timeShowEffect = 0.5f;
    dummy->heart = 1;
    shoot(middle());
    auto* dissolve = dummy->dissolveSphere.get();
    ASSERT_NE(dissolve, nullptr);
    run(0.4);
    EXPECT_FALSE(dissolve->enabled());
    run(0.2);
    EXPECT_TRUE(dissolve->enabled());
    run(2.0);
    std::vector<engine::MeshRenderer*> meshes;
    dummy->object().getComponentsInChildren(meshes);
    ASSERT_FALSE(meshes.empty());
    ASSERT_TRUE(meshes.front()->properties().dissolve);
    // By now 2.6 s have passed since the death, 2.1 s of them dissolving: 2.1 times 0.25 is 0.525.
    // The next 1.1 s reach 3.7 s, past the 0.5 s delay plus 3 s.
    EXPECT_NEAR(*meshes.front()->properties().dissolve, 0.52f, 0.04f) << "0.25 a second";
    EXPECT_TRUE(dummy->object().activeSelf());
    run(1.1);
    EXPECT_FALSE(dummy->object().activeSelf());
}

TEST_F(Damage, TheSpiritTargetsTheLivingEnemyWhileItIsInRange) {
    engine::Object& volume = scene().createObject("Spirit");
    volume.setTag("Spirits");
    volume.setLayer(gameplay::Layers::Spirit);
    volume.transform().setPosition({3, 0.6f, 0});
    auto& spirits = volume.addComponent<gameplay::Spirits>();
    // The box is 8 wide, so around x 3 it spans -1 to 7 and takes in the enemy at 0; moved to x 30
    // it spans 26 to 34 and loses it.
    volume.addComponent<engine::BoxCollider>(glm::vec3(8, 4, 1)).setTrigger(true);
    engine.frame();
    engine.frame();
    ASSERT_EQ(spirits.targetShoot.size(), 1u);
    // The list must hold the enemy's own aim marker, not just some entry.
    EXPECT_EQ(spirits.targetShoot[0].get(), dummy->targetShoot.get());
    volume.transform().setPosition({30, 0.6f, 0});
    run(0.1);
    EXPECT_TRUE(spirits.targetShoot.empty()) << "out of range, out of the list";
    volume.transform().setPosition({3, 0.6f, 0});
    run(0.1);
    ASSERT_EQ(spirits.targetShoot.size(), 1u);
    dummy->heart = 1;
    shoot(middle());
    EXPECT_TRUE(spirits.targetShoot.empty()) << "a dead enemy is no target";
}

/// An enemy whose arm is an extra hit collider.
struct Limb : EnemyWorld {
    Dummy* dummy = nullptr;
    engine::Object* arm = nullptr;
    void SetUp() override {
        EnemyWorld::SetUp();
        dummy = &place<Dummy>("Dummy", {0, 0, 0}, [&](engine::Object& o, Dummy& d) {
            d.heart = 2;
            // The arm is a child of the enemy and moves with it. Its box spans x 0.9 to 1.5 from
            // the enemy's middle, so a bullet aimed at the arm lands off to the side of the body.
            arm = &scene().createObject("Arm", &o);
            arm->transform().setLocalPosition({1.2f, 0.6f, 0});
            arm->addComponent<engine::BoxCollider>(glm::vec3(0.6f, 0.3f, 1.0f));
            // The link by which a hit on the limb costs the enemy a heart.
            arm->addComponent<enemies::ColliderEnemy>().enemyBase = &d;
        });
        engine.frame();
    }
};

TEST_F(Limb, AHitOnTheLimbCostsOneHeartAndKeepsTheLaunchDirection) {
    shoot(arm->transform().position() + glm::vec3(0.15f, 0, 0));
    EXPECT_EQ(dummy->heart, 1) << "one bullet, one heart, although the limb is part of the enemy";
    // A limb hit leaves the side at 0; with two limb hits and none on the body, the death launch
    // has no sideways part.
    EXPECT_EQ(dummy->directionForceDeath, 0);
    shoot(arm->transform().position() + glm::vec3(0.15f, 0, 0));
    ASSERT_TRUE(dummy->isDeath);
    EXPECT_NEAR(dummy->riggi->velocity().x, 0.0f, 1e-3) << "no bullet through the body: straight up";
    EXPECT_EQ(gameplay::GameManager::coinCollect, 100);
    shoot(arm->transform().position());
    EXPECT_EQ(dummy->heart, 0) << "the limb of a dead enemy takes no more hits";
    EXPECT_EQ(gameplay::GameManager::coinCollect, 100);
}

}  // namespace
