// SPDX-License-Identifier: MIT
#include <cmath>
#include <vector>

#include "enemies/base/hit_flash.h"
#include "enemies/projectiles/bullet_direction.h"
#include "enemies/projectiles/bullet_flower.h"
#include "enemies/projectiles/bullet_spook.h"
#include "enemies/projectiles/projectile_templates.h"
#include "enemies/shooters/flower_enemy.h"
#include "enemies/shooters/mushroom_enemy.h"
#include "enemies/shooters/spook_emeny.h"
#include "engine/animation/animator.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "tests/enemies/enemy_fixture.h"
#include "tests/support/allocation_counter.h"

using namespace enemies;

namespace {

// Drives the flower, mushroom and spook enemies in a real scene and checks when they fire, how
// their shots fly and where those shots end. A test places one shooter with its own timings, steps
// the engine with untilShot() or run(), then inspects the active shots that shots() collects.
// Firing times are measured from the moment untilShot() is called, so a test that waits for a
// second volley first clears the old shots with clearShots(). The expected times add a 0.3 s
// wind-up to the configured period. The last tests cover the shot pool: its size stays fixed and a
// warm one allocates nothing.
struct Shooters : enemies_test::EnemyWorld {
    // The base world is set up first, and the projectile templates are registered before a test
    // body places its shooter.
    void SetUp() override {
        EnemyWorld::SetUp();
        ProjectileTemplates::Register();
    }
    /// The live shots of one kind, in the order they were made.
    template <class T>
    std::vector<T*> shots() {
        std::vector<T*> out;
        // Inactive objects are skipped, so shots resting in the pool after a despawn do not count
        // as live.
        for (const auto& o : scene().objects())
            if (o->activeInHierarchy())
                if (T* t = o->getComponent<T>()) out.push_back(t);
        return out;
    }
    /// Runs until the first shot of kind T appears; the time it took.
    template <class T>
    double untilShot(double limit) {
        // Returns 0 if a shot is already live. If none appears the result is at least the limit,
        // which is why callers assert that it is below the limit.
        double t = 0.0;
        while (shots<T>().empty() && t < limit) engine.frame(), t += 1.0 / 60.0;
        return t;
    }
    // Takes every live shot of the three kinds out of play through the content manager, so that
    // the next untilShot() waits for a new one instead of returning at once.
    void clearShots() {
        for (const auto& o : scene().objects())
            if (o->getComponent<BulletFlower>() || o->getComponent<BulletDirection>() ||
                o->getComponent<BulletSpook>())
                if (o->activeInHierarchy()) toolkit::ContentMgr::Instance()->Despaw(o.get());
    }
};

TEST_F(Shooters, AFlowerLobsItsVolleyEveryPeriodPlusTheWindUpOnIndependentArcs) {
    auto& flower = place<FlowerEnemy>("Flower", {0, 0, 0}, [](engine::Object&, FlowerEnemy& f) {
        f.minTimeAttack = 2.0f;
        f.bulletCount = 3;
        f.lobMinX = -5.0f;
        f.lobMaxX = -1.0f;
        f.lobUp = 7.0f;
    });
    // The 2.0 s period plus the 0.3 s wind-up gives 2.3 s, with one and a half frames of slack.
    EXPECT_NEAR(untilShot<BulletFlower>(5.0), 2.3, 1.5 / 60.0);
    EXPECT_FALSE(flower.anim->getBool("attack")) << "lowered again as it fires";
    auto volley = shots<BulletFlower>();
    ASSERT_EQ(volley.size(), 3u);
    // The muzzle is read now, as the volley has just left it, and compared with a shot's start
    // position further down.
    const glm::vec3 muzzle = flower.bulletPosition->transform().position();
    std::vector<float> vx;
    for (BulletFlower* b : volley) {
        const glm::vec3 v = b->rig->velocity();
        EXPECT_GE(v.x, -5.0f);
        EXPECT_LE(v.x, -1.0f);
        vx.push_back(v.x);
    }
    // Fails only if all three speeds agree; two equal draws are allowed.
    EXPECT_FALSE(vx[0] == vx[1] && vx[1] == vx[2]) << "each seed draws its own speed";
    // The arc: x runs at its launch speed, y rises and falls under gravity.
    const glm::vec3 p0 = volley[0]->transform().position(), v0 = volley[0]->rig->velocity();
    run(0.5);
    const glm::vec3 p = volley[0]->transform().position();
    EXPECT_NEAR(p.x - p0.x, v0.x * 0.5f, 0.1f);
    // Launch speed 7 for half a second gives 3.5 up, gravity takes back 0.5 * 9.81 * 0.25 = 1.23,
    // so the shot should stand about 2.27 above its start.
    EXPECT_NEAR(p.y - p0.y, 7.0f * 0.5f - 0.5f * 9.81f * 0.25f, 0.15f);
    EXPECT_NEAR(p0.x, muzzle.x, 0.2f);
    // Without this the first volley would still be in flight and the wait below would end at 0.
    clearShots();
    engine.frame();
    // The attack clock kept running during the half second of flight and the frame after it, so
    // about 1.77 s of the 2.3 s remain.
    EXPECT_NEAR(untilShot<BulletFlower>(5.0), 2.3 - 0.5 - 2.0 / 60.0, 2.0 / 60.0)
        << "the next volley 2.3 s on";
}

TEST_F(Shooters, AMushroomFiresItsShotsTogetherOnOneLineAfterItsStartDelay) {
    auto& mushroom = place<MushroomEnemy>("Mushroom", {0, 0, 0}, [](engine::Object&, MushroomEnemy& m) {
        m.timeAttackD = 1.5f;
        m.bulletCount = 2;
        m.timeStartAttack = 1.0f;
        m.shootRight = true;
    });
    // The start delay of 1.0, the period of 1.5 and the wind-up of 0.3 add up to 2.8 s for the
    // first volley.
    EXPECT_NEAR(untilShot<BulletDirection>(6.0), 1.0 + 1.5 + 0.3, 1.5 / 60.0);
    auto pair = shots<BulletDirection>();
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_EQ(pair[0]->direction, glm::vec3(1, 0, 0));
    // Both shots share one position here and again half a second later, so they have the same
    // direction and the same speed.
    EXPECT_EQ(pair[0]->transform().position(), pair[1]->transform().position());
    const float x0 = pair[0]->transform().position().x;
    run(0.5);
    EXPECT_NEAR(pair[0]->transform().position().x - x0, pair[0]->speed * 0.5f, 0.05f);
    // The height stays at the muzzle's, so unlike the flower's shots these do not fall.
    EXPECT_NEAR(pair[0]->transform().position().y, mushroom.bulletPosition->transform().position().y, 1e-4);
    EXPECT_EQ(pair[0]->transform().position(), pair[1]->transform().position());
    EXPECT_FALSE(mushroom.heartBarBG) << "no bar";
}

TEST_F(Shooters, AHitLightsTheBarlessMushroomUpAndItFadesBackToItsOwnGlow) {
    auto& mushroom =
        place<MushroomEnemy>("Mushroom", {0, 0, 0}, [](engine::Object&, MushroomEnemy& m) { m.heart = 3; });
    std::vector<engine::MeshRenderer*> parts;
    mushroom.object().getComponentsInChildren<engine::MeshRenderer>(parts);
    ASSERT_FALSE(parts.empty());
    // Two hits take the heart from 3 to 1, so the mushroom lives through both. The second pass
    // shows that a flash can start again after the first has cleared.
    for (int hit = 0; hit < 2; ++hit) {
        SCOPED_TRACE(hit);
        mushroom.Dame();
        for (engine::MeshRenderer* r : parts) {
            // The emission property is optional: a value overrides the material's glow during the
            // flash, and an empty one hands the glow back to the material.
            ASSERT_TRUE(r->properties().emission.has_value()) << "every part lights up at once";
            EXPECT_GT(r->properties().emission->r, 1.0f);
        }
        run(HitFlash::kSeconds * 0.5);
        // Half the flash time has gone, so the glow must have dropped below 60% of its full value.
        EXPECT_LT(parts[0]->properties().emission->r, HitFlash::kGlow.r * 0.6f) << "fading";
        // The second half of the flash plus two frames, so that the frame that clears the override
        // has surely run.
        run(HitFlash::kSeconds * 0.5 + 2.0 / 60.0);
        for (engine::MeshRenderer* r : parts)
            EXPECT_FALSE(r->properties().emission.has_value()) << "back to its material's own glow";
    }
    EXPECT_EQ(mushroom.heart, 1);
}

TEST_F(Shooters, ASpookDropsAFanOfThreeTheFirstTowardsPlusX) {
    auto& spook =
        place<SpookEmeny>("Spook", {0, 6, 0}, [](engine::Object&, SpookEmeny& s) { s.minTimeAttack = 1.0f; });
    // A period of 1.0 s plus the 0.3 s wind-up.
    EXPECT_NEAR(untilShot<BulletSpook>(3.0), 1.3, 1.5 / 60.0);
    auto fan = shots<BulletSpook>();
    ASSERT_EQ(fan.size(), 3u);
    // The shots are 40 degrees apart around straight down: sideways 0.643, 0 and -0.643.
    const float expectX[3] = {std::sin(glm::radians(40.0f)), 0.0f, -std::sin(glm::radians(40.0f))};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const glm::vec3 f = fan[i]->Forward();
        EXPECT_NEAR(f.x, expectX[i], 1e-4);
        // abs(i - 1) is 1, 0, 1, so the outer shots point down by cos 40 = 0.766 and the middle
        // one by 1.
        EXPECT_NEAR(f.y, -std::cos(glm::radians(40.0f * std::abs(i - 1))), 1e-4);
        EXPECT_NEAR(f.z, 0.0f, 1e-4);
    }
    const glm::vec3 start = fan[0]->transform().position();
    run(0.2);
    const glm::vec3 moved = fan[0]->transform().position() - start;
    // 0.2 s at 15 units a second is 3 units; the slack of 0.3 is a little more than one frame of
    // travel.
    EXPECT_NEAR(glm::length(moved), 15.0f * 0.2f, 0.3f) << "15 units a second along its axis";
    EXPECT_GT(moved.x, 0.0f);
    EXPECT_TRUE(spook.bulletPosition);
}

TEST_F(Shooters, ADeadShooterFiresNoMoreAndAVolleyDueAfterDeathIsEmpty) {
    auto& flower = place<FlowerEnemy>("Flower", {0, 0, 0}, [](engine::Object&, FlowerEnemy& f) {
        f.minTimeAttack = 1.0f;
        f.heart = 1;
    });
    // The period ends at 1.0 s and the shots are due at 1.3 s, so 1.1 s falls between the two.
    run(1.1);  // in the wind-up
    ASSERT_TRUE(flower.anim->getBool("attack"));
    // With a heart of 1 a single hit kills, while the volley is still pending.
    flower.Dame();
    ASSERT_TRUE(flower.isDeath);
    // Long enough to pass the pending volley's due time and further periods as well.
    run(3.0);
    EXPECT_TRUE(shots<BulletFlower>().empty());
}

TEST_F(Shooters, AShotEndsOnSolidGroundAndOnTheHeroButPassesZonesAndGoesBackToThePool) {
    place<MushroomEnemy>("Mushroom", {0, 0, 0}, [](engine::Object&, MushroomEnemy& m) {
        m.timeAttackD = 0.7f;
        m.shootRight = true;
    });
    // A trigger zone (a camera zone, a checkpoint) at x 2, a wall at x 4.
    engine::Object& zone = scene().createObject("Zone");
    zone.transform().setPosition({2, 0.4f, 0});
    zone.addComponent<engine::BoxCollider>(glm::vec3(0.5f, 3, 1)).setTrigger(true);
    engine::Object& wall = scene().createObject("Wall");
    wall.setLayer(gameplay::Layers::Ground);
    wall.transform().setPosition({4, 0.4f, 0});
    wall.addComponent<engine::BoxCollider>(glm::vec3(0.5f, 3, 1));
    // Stops the test if nothing was fired, since the next line takes the first element of the
    // list.
    ASSERT_LT(untilShot<BulletDirection>(2.0), 2.0);
    BulletDirection* shot = shots<BulletDirection>()[0];
    run(0.35);  // past the zone (6 units a second from x 0.48)
    ASSERT_TRUE(shot->object().activeInHierarchy()) << "zones do not stop it";
    // After 0.7 s in all a free shot would be at 0.48 + 6 * 0.7 = 4.68, beyond the wall's centre
    // at 4, so it must have been stopped.
    run(0.35);
    EXPECT_FALSE(shot->object().activeInHierarchy()) << "ended on the wall";
    EXPECT_TRUE(toolkit::ContentMgr::Instance()->zObj->name() == "hitBulletMushroom");
    // The next volley reuses the pooled shot: the pool holds no more than it needed.
    run(1.0);
    EXPECT_EQ(toolkit::ContentMgr::Instance()->pool().madeCount("Content/bulletMushroom"), 6)
        << "the prewarmed six";
    // The hero's body ends it too.
    wall.setActive(false);
    // Shots from the volleys fired meanwhile are removed, so the wait below finds one launched
    // with the hero already in its path.
    clearShots();
    engine::Object& hero = body("Player", {3, 0.4f, 0}, gameplay::Layers::Player);
    (void)hero;
    ASSERT_LT(untilShot<BulletDirection>(2.0), 2.0);
    shot = shots<BulletDirection>()[0];
    // A free shot would reach 0.48 + 6 * 0.6 = 4.08 in this time, past the hero at 3.
    run(0.6);
    EXPECT_FALSE(shot->object().activeInHierarchy());
}

TEST_F(Shooters, AVolleyAllocatesNothingOnceThePoolIsWarm) {
    place<FlowerEnemy>("Flower", {0, 0, 0}, [](engine::Object&, FlowerEnemy& f) {
        f.minTimeAttack = 0.2f;
        f.bulletCount = 2;
    });
    // The lobbed shots need ground to land on: a shot that ends goes back to the pool, and the
    // next volley can then reuse it.
    engine::Object& floor = scene().createObject("Floor");
    floor.setLayer(gameplay::Layers::Ground);
    floor.transform().setPosition({0, -1, 0});
    floor.addComponent<engine::BoxCollider>(glm::vec3(60, 1, 1));
    run(4.0);  // warm: shots land and come back
    const auto before = testsupport::allocationCount();
    // With 0.2 s of period and 0.3 s of wind-up this spans about six volleys, so firing, flight
    // and landing all fall inside the counted stretch.
    run(3.0);
    EXPECT_EQ(testsupport::allocationCount() - before, 0u);
}

}  // namespace
