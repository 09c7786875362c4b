// SPDX-License-Identifier: MIT
#include "enemies/bosses/boss1.h"

#include <vector>

#include "enemies/bosses/boss_classes.h"
#include "enemies/bosses/door_move_boss1.h"
#include "enemies/projectiles/bullet_direction.h"
#include "engine/animation/animator.h"
#include "engine/tiled/component_classes.h"
#include "engine/ui/image.h"
#include "tests/enemies/enemy_fixture.h"

using namespace enemies;

namespace {

// Builds a boss fight between two end points at x 0 and 14 and checks the boss's random skill
// order, its charge, its shot and its death. Tests of a single skill run one frame, cancel the
// pending calls and then redraw skills by hand until the wanted one starts: 1 is the charge, 2 the
// shot. Time is then stepped to just before and just after each expected moment, so the waits
// within a test add up and changing one shifts the later checks. Deaths are counted through the
// BossDeath event.
struct Arena : enemies_test::EnemyWorld {
    engine::Object* left = nullptr;
    engine::Object* right = nullptr;
    int deaths = 0;

    void SetUp() override {
        EnemyWorld::SetUp();
        engine::ComponentClasses classes;
        registerBossClasses(classes);
        toolkit::EventDispatcher::RegisterListener(
            toolkit::EventID::BossDeath,
            toolkit::EventListener([this](engine::Component*, const toolkit::EventParam&) { ++deaths; }));
    }
    // Makes the end points first and hands them over in the callback, so the boss has them before
    // its first frame. No frame is run here: the caller does that, and skills relies on it to
    // count time from the boss's first frame.
    Boss1& boss(const glm::vec3& at, int hearts = 20) {
        left = &scene().createObject("point1");
        right = &scene().createObject("point2");
        left->transform().setPosition({0, 0, 0});
        right->transform().setPosition({14, 0, 0});
        return place<Boss1>("Boss1", at, [&](engine::Object&, Boss1& b) {
            b.point1 = left;
            b.point2 = right;
            b.heart = hearts;
        });
    }
    /// Each skill as it starts: (seconds since the boss's first frame, skill). With `stir`, the
    /// game's random series is drawn from every frame, as the hero's shots and hits do.
    std::vector<std::pair<double, int>> skills(Boss1& b, double seconds, bool stir = false) {
        std::vector<std::pair<double, int>> out;
        int seen = b.skillsStarted;
        for (double t = 0; t < seconds; t += 1.0 / 60.0) {
            engine.frame();
            if (stir) engine.random().unit();
            // A start is noticed by the counter, as the same skill may come twice in a row. The
            // time is that at the end of the frame, so a start in the very first frame is noted at
            // 1/60 s.
            if (b.skillsStarted != seen) out.push_back({t + 1.0 / 60.0, b.lastSkill}), seen = b.skillsStarted;
        }
        return out;
    }
};

// The boss draws from a series of its own, seeded from the game's as it is built: the order is
// checked as reproducible from the seed whatever else draws from the game's series meanwhile, and
// the timing against each skill's length.
TEST_F(Arena, TheSkillOrderFollowsTheSeedAndEachSkillStartsWhenTheLastEnds) {
    std::vector<std::vector<std::pair<double, int>>> runs;
    // Equal seeds must give equal fights and another seed a different one. Only the second run is
    // stirred, as one result is stored by then.
    for (std::uint64_t seed : {42u, 42u, 7u}) {
        // Must come before the boss is built, since it takes the seed of its own series from the
        // game's at that point.
        engine.random().setSeed(seed);
        Boss1& b = boss({14, 0, 0});
        runs.push_back(skills(b, 40.0, runs.size() == 1));
        // The old boss and its points have to be gone before the next round builds new ones.
        b.object().destroy();
        left->destroy();
        right->destroy();
        engine.frame();
    }
    const auto& started = runs[0];
    // Even a fight of charges alone gives seven starts in 40 s: the first at 5 s, then one every
    // 5.05 s up to 35.3 s.
    ASSERT_GE(started.size(), 6u);
    EXPECT_EQ(runs[1], started) << "the same seed, the same fight, though the game's series was drawn from";
    EXPECT_NE(runs[2], started);
    EXPECT_NEAR(started[0].first, 5.0, 1.5 / 60.0) << "the first skill 5 s in";
    bool both = false;
    for (std::size_t i = 1; i < started.size(); ++i) {
        SCOPED_TRACE(i);
        both |= started[i].second != started[0].second;
        // The charge: 1.05 s of wind-up, 2.5 s from the start of the run, 1.5 s after the turn;
        // the shot: 0.48 + 0.5 s.
        const double length = started[i - 1].second == 1 ? 1.05 + 2.5 + 1.5 : 0.48 + 0.5;
        EXPECT_NEAR(started[i].first - started[i - 1].first, length, 2.0 / 60.0);
    }
    EXPECT_TRUE(both) << "both skills come up";
}

TEST_F(Arena, TheChargeRunsToTheFarEndTurnsRoundAndFlipsItsSide) {
    Boss1& b = boss({14, 0, 0});
    engine.frame();
    b.cancelAllInvokes();  // the skills are started by hand here
    for (double near : {0.0, 0.3}) {
        SCOPED_TRACE(near);
        // From the right end it runs to point1; from exactly 0.3 off point1, to point2.
        const glm::vec3 from = near == 0.0 ? glm::vec3(14, 0, 0) : glm::vec3(0.3f, 0, 0);
        b.transform().setPosition(from);
        const bool wasLeft = b.isLeft;
        // Each call draws a skill at random, so it is repeated until the charge comes up. Stopping
        // the routines first keeps a rejected skill from running alongside the next.
        do {
            b.stopAllRoutines();
            b.StratSKill();
        } while (b.lastSkill != 1);
        EXPECT_EQ(b.anim->getInteger("Skill"), 1);
        run(1.05 + 0.65);
        // The middle of the path: (14 + 0) / 2 = 7 in the first case, (0.3 + 14) / 2 = 7.15 in the
        // second.
        const float half = (from.x + (near == 0.0 ? 0.0f : 14.0f)) * 0.5f;
        EXPECT_NEAR(b.transform().position().x, half, 0.25f) << "halfway after half the 1.3 s run";
        // Now 1.35 s into a run of 1.3 s, so the boss has arrived.
        run(0.7);
        EXPECT_NEAR(b.transform().position().x, near == 0.0 ? 0.0f : 14.0f, 1e-3);
        EXPECT_EQ(b.isLeft, !wasLeft);
        EXPECT_EQ(b.anim->getInteger("Skill"), 0);
        // Reaches 4.65 s from the start of the skill: the turn began at 3.55 s (1.05 + 2.5), and
        // the skill lasts until 5.05 s, so no new one has begun.
        run(1.2 + 1.05);  // the turn
        // The model looks along its z axis. From the left end it has to look right (x 1), from the
        // right end left (x -1).
        const glm::vec3 facing = b.transform().rotation() * glm::vec3(0, 0, 1);
        EXPECT_NEAR(facing.x, b.isLeft ? 1.0f : -1.0f, 1e-3);
        EXPECT_FALSE(b.anim->getBool("IsRotate"));
        b.stopAllRoutines();
    }
}

TEST_F(Arena, TheShotLeavesAfterTheHornSwellsTowardsTheSideItFaces) {
    Boss1& b = boss({14, 0, 0});
    engine.frame();
    b.cancelAllInvokes();
    do {
        b.stopAllRoutines();
        b.StratSKill();
    } while (b.lastSkill != 2);
    engine::Object* glow = b.effectSmashAttack.get();
    ASSERT_TRUE(glow);
    run(0.3);
    EXPECT_TRUE(glow->activeInHierarchy());
    EXPECT_NEAR(glow->transform().localScale().x, 2.0f, 1e-3) << "swollen in 0.25 s";
    EXPECT_EQ(engine.findFirst<BulletDirection>(), nullptr);
    // At 0.3 s there was no shot yet; at 0.5 s the release at 0.48 s has just passed.
    run(0.2);
    auto* shot = engine.findFirst<BulletDirection>();
    ASSERT_NE(shot, nullptr);
    // The boss stands at the right end, so its front is towards the left.
    EXPECT_EQ(shot->direction, glm::vec3(-1, 0, 0));
    EXPECT_LT(shot->transform().position().x, 14.0f) << "from its front";
    EXPECT_FALSE(glow->activeInHierarchy());
}

TEST_F(Arena, HitsLowerTheScreenBarAndTheDeathOpensTheExitAndWinsFiveSecondsLater) {
    DoorMoveBoss1& door = place<DoorMoveBoss1>("Exit", {16, 0, 0});
    Boss1& b = boss({14, 0, 0}, 20);
    engine.frame();
    b.Dame();
    // One of 20 hearts is gone: 19/20 is 0.95. The 18 hits that follow leave exactly one heart for
    // the killing blow.
    EXPECT_FLOAT_EQ(b.bossHeartBar->fillAmount, 0.95f);
    for (int i = 0; i < 18; ++i) b.Dame();
    EXPECT_FALSE(b.isDeath);
    run(1.0);
    engine::Image* lag = engine.find("bossHeartBarLag")->getComponent<engine::Image>();
    EXPECT_GT(lag->fillAmount, b.bossHeartBar->fillAmount) << "the trail shows the drop";
    b.Dame();
    EXPECT_TRUE(b.isDeath);
    EXPECT_FLOAT_EQ(b.bossHeartBar->fillAmount, 0.0f);
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(b.anim->enabled());
    EXPECT_TRUE(door.isOpen);
    EXPECT_FALSE(door.coin->activeInHierarchy());
    run(0.25);
    EXPECT_TRUE(door.coin->activeInHierarchy());
    const int started = b.skillsStarted;
    // Together with the 0.25 s before, this is 4.85 s after the death; the next 0.2 s cross the
    // five-second mark.
    run(4.6);
    EXPECT_FALSE(door.isWin);
    run(0.2);
    EXPECT_TRUE(door.isWin);
    EXPECT_EQ(b.skillsStarted, started) << "a dead boss starts no skill";
}

TEST_F(Arena, AKillDuringAChargeStopsTheSkillButTheRunEndsAtTheWall) {
    Boss1& b = boss({14, 0, 0}, 1);
    engine.frame();
    b.cancelAllInvokes();
    do {
        b.stopAllRoutines();
        b.StratSKill();
    } while (b.lastSkill != 1);
    // The wind-up takes 1.05 s, so the boss dies 0.45 s into its 1.3 s run.
    run(1.5);
    b.Dame();
    ASSERT_TRUE(b.isDeath);
    const int started = b.skillsStarted;
    // At 2.5 s from the start of the skill the run, due to end at 2.35 s, is over.
    run(1.0);
    EXPECT_NEAR(b.transform().position().x, 0.0f, 1e-3) << "slid on to the wall";
    EXPECT_TRUE(b.isLeft) << "the run's end still flips the side";
    // Goes on to 5.5 s, past the turn at 3.55 s and past the time when the next skill would have
    // begun.
    run(3.0);
    EXPECT_FALSE(b.anim->getBool("IsRotate")) << "no turn: the routine was stopped";
    EXPECT_EQ(b.skillsStarted, started);
}

}  // namespace
