// SPDX-License-Identifier: MIT
#include "enemies/bosses/boss4.h"

#include <set>
#include <vector>

#include "enemies/bosses/boss_classes.h"
#include "enemies/bosses/skill3_boss4.h"
#include "enemies/bosses/spike_ground_boss4.h"
#include "enemies/projectiles/bullet_direction.h"
#include "engine/animation/animator.h"
#include "engine/physics/box_collider.h"
#include "engine/tiled/component_classes.h"
#include "gameplay/layers/layers.h"
#include "tests/enemies/enemy_fixture.h"

using namespace enemies;

namespace {

// One step of the tests' clock, counted once for each engine.frame call, and the unit of their
// timing tolerances.
constexpr double kFrame = 1.0 / 60.0;

// Sets up the golem boss between x 0 and 14 and checks its charge (skill 1), ground spikes (2),
// falling rocks (3) and fist shots (4). As in the other arenas, a test starts the wanted skill by
// hand, steps the time and reads the choices from public fields such as lastPicked and shotsFired.
// Random choices are gathered over many rounds and compared as sets. Rounds that share a golem
// must end with routines and pending calls stopped, the effects run out and the shots cleared.
struct GolemArena : enemies_test::EnemyWorld {
    engine::Object* left = nullptr;
    engine::Object* right = nullptr;
    void SetUp() override {
        EnemyWorld::SetUp();
        engine::ComponentClasses classes;
        registerBossClasses(classes);
    }
    // Returns the golem after its first frame, at the end named by isLeft and with its pending
    // calls cancelled, so skills start only through start.
    Boss4& boss(bool isLeft) {
        left = &scene().createObject("point1");
        right = &scene().createObject("point2");
        left->transform().setPosition({0, 0, 0});
        right->transform().setPosition({14, 0, 0});
        Boss4& b = place<Boss4>("Boss4", {isLeft ? 0.0f : 14.0f, 0, 0}, [&](engine::Object&, Boss4& x) {
            x.point1 = left;
            x.point2 = right;
            x.isLeft = isLeft;
        });
        engine.frame();
        b.cancelAllInvokes();  // skills started by hand
        return b;
    }
    // Redraws until the wanted skill comes up, undoing what each rejected draw has begun. The
    // wanted skill has just started when this returns, and the tests count time from that moment.
    void start(Boss4& b, int skill) {
        do {
            b.stopAllRoutines();
            // A charge drawn on the way would go on moving the golem and turning its side.
            engine::TweenManager::current()->killAll(b.object());
            b.StratSKill();
        } while (b.lastSkill != skill);
    }
    // Lists the active straight-flying bullets. Both fist shots and falling rocks are of this
    // class, so the tests tell them apart by the skill they started and by direction.
    std::vector<BulletDirection*> shots() {
        std::vector<BulletDirection*> out;
        for (const auto& o : scene().objects())
            if (o->activeInHierarchy())
                if (auto* s = o->getComponent<BulletDirection>()) out.push_back(s);
        return out;
    }
    // The frame after the removal lets the world settle, so the next round begins without old
    // shots.
    void clearShots() {
        for (BulletDirection* s : shots()) toolkit::ContentMgr::Instance()->Despaw(&s->object());
        engine.frame();
    }
};

TEST_F(GolemArena, ThreeShotsAlongTheGroundAt027And112And197sAfterTheFistGlows) {
    for (bool isLeft : {false, true}) {
        SCOPED_TRACE(isLeft);
        Boss4& b = boss(isLeft);
        start(b, 4);
        EXPECT_TRUE(b.fistGlow->activeInHierarchy()) << "the wind-up shows before the first shot";
        std::vector<double> at;
        std::size_t seen = 0;
        // Time starts at one frame because it is read after the frame has run. The loop ends when
        // the skill number returns to 0, with 4 s as a limit should that not happen.
        for (double t = kFrame; t < 4.0 && b.anim->getInteger("Skill") != 0; t += kFrame) {
            engine.frame();
            const std::vector<BulletDirection*> now = shots();
            for (std::size_t i = seen; i < now.size(); ++i) {
                at.push_back(t);
                // The shots fly towards the far end: right from the left end, left from the right
                // one.
                EXPECT_FLOAT_EQ(now[i]->direction.x, isLeft ? 1.0f : -1.0f);
                EXPECT_FLOAT_EQ(now[i]->direction.y, 0.0f);
            }
            seen = now.size();
        }
        ASSERT_EQ(at.size(), 3u);
        EXPECT_EQ(b.shotsFired, 3);
        // The shots are 0.85 s apart: 0.27, then 1.12, then 1.97. The tolerance of one and a half
        // frames is 0.025 s.
        const double expected[] = {0.27, 1.12, 1.97};
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(at[i], expected[i], 1.5 * kFrame);
        EXPECT_FALSE(b.fistGlow->activeInHierarchy());
        b.stopAllRoutines();
        clearShots();
        b.object().destroy();
        engine.frame();
    }
}

TEST_F(GolemArena, SpikesAndRocksSpareTheirFarSpotAndPickThreeOrFourDistinctOthers) {
    struct Case {
        bool isLeft;
        int skill;
        int spared;
    };
    // Spikes never at the far end from the golem, rocks never over its own end.
    const Case cases[] = {{true, 2, 7}, {false, 2, 0}, {true, 3, 0}, {false, 3, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "isLeft " << c.isLeft << ", skill " << c.skill);
        Boss4& b = boss(c.isLeft);
        std::set<int> used, counts;
        for (int round = 0; round < 30; ++round) {
            start(b, c.skill);
            // Rocks are picked only after the roar, so lastPicked is read one frame past it.
            // Spikes are picked as the skill starts and need no wait.
            if (c.skill == 3) run(Boss4::kRoar + kFrame);
            // Only the first lastPickedCount entries belong to this pick, and a repeated spot
            // would make the set smaller than that count.
            std::set<int> picked(b.lastPicked.begin(), b.lastPicked.begin() + b.lastPickedCount);
            EXPECT_EQ(static_cast<int>(picked.size()), b.lastPickedCount) << "distinct";
            counts.insert(b.lastPickedCount);
            used.insert(picked.begin(), picked.end());
            // Both are needed, routines and delayed calls, so that nothing of this round goes on
            // into the wait and the next pick.
            b.stopAllRoutines();
            b.cancelAllInvokes();
            run(3.0);  // spikes down and spots off again
            clearShots();
        }
        EXPECT_EQ(used.count(c.spared), 0u);
        EXPECT_EQ(used.size(), 7u) << "every other one comes up";
        // Thirty rounds must show both sizes, three and four, and no other.
        EXPECT_EQ(counts, (std::set<int>{3, 4}));
        b.object().destroy();
        engine.frame();
    }
}

TEST_F(GolemArena, NoRockFallsUnderAnOverhangWhileSpikesStillRiseThere) {
    // A slab 4 over the floor above spot 0 (x 0) only; spot 1 (x 2) has open sky.
    engine::Object& slab = scene().createObject("Overhang");
    slab.setLayer(gameplay::Layers::Ground);
    slab.transform().setPosition({0, 4, 0});
    slab.addComponent<engine::BoxCollider>(glm::vec3(1.6f, 1, 1));
    struct Case {
        bool isLeft;
        int skill;
        std::set<int> expected;
    };
    // Rocks with the golem on the right lose spot 7, its own end, and spot 0, under the slab.
    // Spikes with the golem on the left lose only the far spot 7, so spot 0 must still turn up.
    const Case cases[] = {{false, 3, {1, 2, 3, 4, 5, 6}}, {true, 2, {0, 1, 2, 3, 4, 5, 6}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "isLeft " << c.isLeft << ", skill " << c.skill);
        Boss4& b = boss(c.isLeft);
        std::set<int> used;
        for (int round = 0; round < 30; ++round) {
            start(b, c.skill);
            if (c.skill == 3) run(Boss4::kRoar + kFrame);
            used.insert(b.lastPicked.begin(), b.lastPicked.begin() + b.lastPickedCount);
            b.stopAllRoutines();
            b.cancelAllInvokes();
            run(3.0);
            clearShots();
        }
        EXPECT_EQ(used, c.expected);
        b.object().destroy();
        engine.frame();
    }
}

TEST_F(GolemArena, AShownSpikeWarnsRisesAt1sAndSinksAt22sWhileTheOthersStayDown) {
    Boss4& b = boss(false);
    start(b, 2);
    std::set<int> picked(b.lastPicked.begin(), b.lastPicked.begin() + b.lastPickedCount);
    const int shown = *picked.begin();
    // Spike 0 is spared anyway while the golem is on the right, so the search begins at 1 to find
    // one that might have been shown. At most four are picked, so it ends at 5 or earlier.
    int hidden = 1;
    while (picked.count(hidden)) ++hidden;
    SpikeGroundBoss4* up = b.spikeGround[shown].get();
    SpikeGroundBoss4* down = b.spikeGround[hidden].get();
    const float rest = up->startPos.y, raised = up->point->transform().position().y;
    // Makes sure that the two heights lie well apart; otherwise the checks below could not tell a
    // risen spike from a sunk one.
    ASSERT_LT(rest, raised - 1.0f);
    EXPECT_TRUE(up->waring->activeInHierarchy());
    EXPECT_FALSE(down->waring->activeInHierarchy());
    // The waits add up to 0.95, 1.55, 2.15 and 2.75 s, on either side of the rise at 1 s and the
    // sinking at 2.2 s.
    run(0.95);
    EXPECT_TRUE(up->waring->activeInHierarchy());
    EXPECT_FLOAT_EQ(up->target->transform().position().y, rest) << "still under ground while it warns";
    run(0.6);  // 1.55 s: risen
    EXPECT_FALSE(up->waring->activeInHierarchy());
    EXPECT_NEAR(up->target->transform().position().y, raised, 1e-3);
    EXPECT_TRUE(up->target->compareTag("Spike")) << "it hurts through the hero's contact check";
    run(0.6);  // 2.15 s: still up
    EXPECT_NEAR(up->target->transform().position().y, raised, 1e-3);
    run(0.6);  // 2.75 s: sunk again
    EXPECT_NEAR(up->target->transform().position().y, rest, 1e-3);
    EXPECT_FLOAT_EQ(down->target->transform().position().y, rest) << "a spike not shown never moves";
}

TEST_F(GolemArena, ARockSpotMarksTheGroundDropsItsRockAndSwitchesOffAfter115s) {
    Boss4& b = boss(false);
    Skill3Boss4* spot = b.rockBullet[3]->getComponent<Skill3Boss4>();
    // The spot works by itself once switched on, without the golem's skill, and its rock is there
    // after one frame.
    spot->object().setActive(true);
    engine.frame();
    ASSERT_EQ(shots().size(), 1u);
    BulletDirection* rock = shots()[0];
    EXPECT_FLOAT_EQ(rock->direction.y, -1.0f);
    EXPECT_FLOAT_EQ(rock->direction.x, 0.0f);
    const float startY = rock->transform().position().y;
    EXPECT_NEAR(startY, Boss4::kRockHeight, 0.2f);
    EXPECT_NEAR(rock->transform().position().x, b.rockBullet[3]->transform().position().x, 1e-3);
    // With the frame before, the checks fall at about 0.92, 1.07 and 1.22 s: the warning still on,
    // then off with the spot still active, then the spot off as well.
    run(0.9);
    EXPECT_TRUE(spot->waring->activeInHierarchy());
    EXPECT_LT(rock->transform().position().y, startY - 3.0f) << "it falls at once";
    run(0.15);
    EXPECT_FALSE(spot->waring->activeInHierarchy());
    EXPECT_TRUE(spot->object().activeInHierarchy());
    run(0.15);
    EXPECT_FALSE(spot->object().activeInHierarchy());
}

TEST_F(GolemArena, TheSlowChargeCrossesIn25sAndItsDeathStopsARisingSpikeWhereItIs) {
    Boss4& b = boss(false);
    start(b, 1);
    // Half of the 2.5 s charge from 14 to 0, so about x 7. The next 1.3 s bring it to 2.55 s, just
    // past the arrival.
    run(1.25);
    EXPECT_NEAR(b.transform().position().x, 7.0f, 0.15f) << "half way at half time";
    run(1.3);
    EXPECT_NEAR(b.transform().position().x, 0.0f, 1e-3);
    EXPECT_TRUE(b.isLeft) << "now on the left";
    // Keeps the charge's routine from going on to further steps while the spikes are tested.
    b.stopAllRoutines();
    // Killed as its spikes rise: they stop where they are, and the golem crumbles.
    start(b, 2);
    SpikeGroundBoss4* spike = b.spikeGround[b.lastPicked[0]].get();
    // The spike starts up at 1 s and is fully raised by 1.55 s, so at 1.3 s it is on its way.
    run(1.3);
    const float caught = spike->target->transform().position().y;
    // Proves that the spike had left its resting height; one that had not moved would pass the
    // later check for nothing.
    ASSERT_GT(caught, spike->startPos.y + 0.05f);
    b.heart = 1;
    b.Dame();
    EXPECT_TRUE(b.isDeath);
    // The total is 2.05 s. A spike that had gone on rising would be at its top by now, so an
    // unchanged height shows that the death stopped it.
    run(0.75);  // before its own sinking, which starts anew at 2.2 s
    EXPECT_FLOAT_EQ(spike->target->transform().position().y, caught);
    EXPECT_EQ(b.anim->currentState(), "Death");
}

}  // namespace
