// SPDX-License-Identifier: MIT
#include "enemies/common/bee_fly_enemy.h"
#include "enemies/common/spike_dame.h"
#include "enemies/common/spike_move.h"
#include "engine/physics/box_collider.h"
#include "gameplay/level/map_shape.h"
#include "tests/enemies/enemy_fixture.h"

using enemies::BeeFlyEnemy;
using enemies_test::EnemyWorld;

namespace {

// Checks a patrolling flyer, a fixed spike strip and a sliding spike block in the stepped world.
// bee() makes two end points, side by side for moveX and one above the other without it, and hands
// them to the flyer before its creation hooks run, with one heart so that a single bullet kills
// it. left and right keep the points reachable, so a test that places a second flyer can destroy
// the first pair. The spike tests use the base world directly.
struct Bee : EnemyWorld {
    engine::Object* left = nullptr;
    engine::Object* right = nullptr;
    BeeFlyEnemy& bee(bool moveX, const glm::vec3& at) {
        left = &scene().createObject("point1");
        right = &scene().createObject("point2");
        left->transform().setPosition(moveX ? glm::vec3(-2, 3, 0) : glm::vec3(0, 1, 0));
        right->transform().setPosition(moveX ? glm::vec3(2, 3, 0) : glm::vec3(0, 5, 0));
        return place<BeeFlyEnemy>("Bee", at, [&](engine::Object&, BeeFlyEnemy& b) {
            b.moveX = moveX;
            b.point1 = left;
            b.point2 = right;
            b.speed = 100.0f;
            b.heart = 1;
        });
    }
};

TEST_F(Bee, PatrolsBetweenItsPointsAtTheSpeedScaledByTheStep) {
    BeeFlyEnemy& b = bee(true, {0, 3, 0});
    run(0.5);
    EXPECT_NEAR(b.transform().position().x, 1.0f, 0.1f) << "speed 100 is 2 units a second";
    EXPECT_NEAR(b.transform().position().y, 3.0f, 1e-3);
    // Turns the model's left, (-1, 0, 0), by its rotation: an unturned flyer gives -1, one turned
    // to the right +1.
    const auto facing = [&] { return (b.transform().rotation() * glm::vec3(-1, 0, 0)).x; };
    EXPECT_NEAR(facing(), 1.0f, 1e-3) << "faces the way it flies";
    // The bar's fill still starts at the bar's left end (the bar does not turn with the body).
    b.totalHeart = 2;
    b.HeartBar();
    engine.frame();
    EXPECT_LT(b.heartBar->transform().position().x, b.heartBarBG->transform().position().x);
    // From x 0 it reaches the point at 2 after about 1 s, so at 1.5 s it is on its way back near
    // 1, and at 2.5 s near -1.
    run(1.0);
    EXPECT_EQ(b.directionMove, -1);
    run(1.0);
    EXPECT_LT(b.transform().position().x, 1.5f);
    EXPECT_GT(b.transform().position().x, -2.2f);
    EXPECT_NEAR(facing(), -1.0f, 1e-3);
    EXPECT_EQ(b.object().compareTag("Enemies"), true);
}

TEST_F(Bee, AVerticalPatrollerFallsAfterDeathAndAHorizontalOneDriftsOn) {
    for (bool moveX : {false, true}) {
        SCOPED_TRACE(moveX);
        BeeFlyEnemy& b = bee(moveX, {0, 3, 0});
        engine.frame();
        shoot(b.transform().position() + glm::vec3(0.1f, 0, 0));
        ASSERT_TRUE(b.isDeath);
        const float y0 = b.transform().position().y;
        run(2.0);
        if (moveX)
            EXPECT_GT(b.transform().position().y, y0 + 2.0f) << "launched up, no gravity";
        else
            EXPECT_LT(b.transform().position().y, y0 - 2.0f) << "falls";
        // An upright body has an up vector with y 1; the cosine of 45 degrees is 0.7071.
        EXPECT_NEAR(b.transform().up().y, 0.7071f, 0.02f) << "tilted by 45 degrees";
        b.object().destroy();
        left->destroy();
        right->destroy();
        engine.frame();
    }
}

TEST_F(EnemyWorld, SpikesHurtByTheirDameAndIgnoreBullets) {
    auto& strip =
        place<enemies::SpikeDame>("Spikes", {0, 0.25f, 0}, [](engine::Object& o, enemies::SpikeDame& s) {
            o.addComponent<gameplay::MapShape>().size = {3.0f, 0.5f};
            s.dame = 2;
        });
    engine.frame();
    glm::vec2 lo, hi;
    strip.object().getComponent<engine::BoxCollider>()->bounds(lo, hi);
    EXPECT_NEAR(hi.x - lo.x, 3.0f, 0.15f) << "as wide as its rectangle";
    EXPECT_NEAR(lo.y, 0.0f, 0.02f) << "standing on the rectangle's bottom";
    EXPECT_TRUE(strip.object().compareTag("Enemies"));
    // Aimed inside the strip's rectangle, which spans x -1.5 to 1.5 and y 0 to 0.5.
    shoot({0.5f, 0.1f, 0});
    EXPECT_EQ(strip.heart, 1);
    EXPECT_FALSE(strip.isDeath);
    EXPECT_EQ(gameplay::GameManager::coinCollect, 0);
}

TEST_F(EnemyWorld, MovingSpikesSlideToTheirPointAndBackForever) {
    engine::Object& end = scene().createObject("point");
    end.transform().setPosition({4, 1, 0});
    auto& block =
        place<enemies::SpikeMove>("SpikeMove", {0, 1, 0}, [&](engine::Object&, enemies::SpikeMove& s) {
            s.point = &end;
            s.timeMove = 1.0f;
        });
    run(1.0);
    EXPECT_NEAR(block.transform().position().x, 4.0f, 0.1f);
    run(1.0);
    EXPECT_NEAR(block.transform().position().x, 0.0f, 0.1f);
    // 4.5 s in all: two round trips of 2 s end at x 0, and 0.5 s more is half of the way out to 4.
    run(2.5);
    EXPECT_NEAR(block.transform().position().x, 2.0f, 0.15f) << "still going, half way out";
    // The hero meets a solid body tagged "Enemies" carrying the dame.
    EXPECT_TRUE(block.object().compareTag("Enemies"));
    EXPECT_FALSE(block.object().getComponent<engine::BoxCollider>()->isTrigger());
}

}  // namespace
