// SPDX-License-Identifier: MIT
#include "enemies/bosses/boss6.h"

#include <cmath>
#include <set>
#include <vector>

#include "enemies/bosses/boss_classes.h"
#include "enemies/bosses/skill1_boss6.h"
#include "enemies/bosses/skill2_boss6.h"
#include "enemies/bosses/spaw_boss6.h"
#include "enemies/projectiles/bullet_direction.h"
#include "engine/animation/animator.h"
#include "engine/physics/box_collider.h"
#include "engine/tiled/component_classes.h"
#include "gameplay/player/player.h"
#include "tests/enemies/enemy_fixture.h"

using namespace enemies;

namespace boss6_test {

// Plays a Boss6 through its entrance and its four skills: mines (1), falling shards (2), a slam
// (3) and a spin (4). boss() places it dormant, awake() runs the entrance out and cancels the
// skill that would follow, and start() draws until the wanted skill comes up. The tests then step
// single frames, note the first frame in which an object or collider goes on or off, and compare
// those times with the expected ones, mostly to within a frame and a half.
constexpr double kFrame = 1.0 / 60.0;

/// The warden at the right end of an arena from x −6 to 7, its floor at y 1.
struct WardenArena : enemies_test::EnemyWorld {
    void SetUp() override {
        EnemyWorld::SetUp();
        engine::ComponentClasses classes;
        registerBossClasses(classes);
        // Set before a warden is placed, so draws from the engine's random numbers repeat from run
        // to run.
        engine.random().setSeed(7);
    }
    Boss6& boss() {
        engine::Object& left = scene().createObject("point1");
        engine::Object& right = scene().createObject("point2");
        left.transform().setPosition({-6, 1, 0});
        right.transform().setPosition({7, 1, 0});
        Boss6& b = place<Boss6>("Boss6", {5.5f, 1, 0}, [&](engine::Object&, Boss6& x) {
            x.point1 = &left;
            x.point2 = &right;
        });
        engine.frame();  // the spawner's first frame
        return b;
    }
    /// An awake warden whose first skill is left to the test.
    Boss6& awake() {
        Boss6& b = boss();
        // The first test has it wake near 5.5 s and start its first skill near 8.5 s. Two frames
        // after the entrance falls between the two, when that skill can still be cancelled; much
        // later it would already be running.
        run(SpawBoss6::kBeforeSpawn + SpawBoss6::kRise + 2 * kFrame);
        b.cancelAllInvokes();
        return b;
    }
    void start(Boss6& b, int skill) {
        // The skill is drawn inside StratSKill(), so each unwanted draw has its routines stopped
        // before the next one is made.
        do {
            b.stopAllRoutines();
            b.StratSKill();
        } while (b.lastSkill != skill);
    }
    std::vector<engine::Object*> spots() {
        std::vector<engine::Object*> out;
        for (const auto& o : scene().objects())
            if (o->activeInHierarchy() && o->getComponent<Skill2Boss6>()) out.push_back(o.get());
        return out;
    }
};

TEST_F(WardenArena, LiesDormantUntilTheEntranceEndsAndStartsItsFirstSkill85sIn) {
    Boss6& b = boss();
    const glm::vec3 chest = b.transform().position() + glm::vec3(0, 2.4f, 0);
    EXPECT_FALSE(b.isActiveAndEnabled());
    EXPECT_FALSE(b.bodyCollider->enabled());
    // boss() has already stepped the spawner's first frame, so t counts from that frame; -1 stands
    // for not seen yet.
    double t = kFrame, firstSkill = -1.0, woke = -1.0;
    bool shotBefore = false;
    for (; t < 9.5 && firstSkill < 0; t += kFrame) {
        engine.frame();
        if (woke < 0 && b.spawn->awake) woke = t;
        if (!shotBefore && t > 5.3) {
            // Bullets fired at it before it wakes pass through: its collider is off.
            shoot(chest);
            // shoot() steps two frames of its own, and t has to follow or the times found later
            // would come out two frames early.
            t += 2 * kFrame;
            shotBefore = true;
            EXPECT_EQ(b.heart, 300);
        }
        if (b.skillsStarted > 0) firstSkill = t;
    }
    EXPECT_NE(b.anim->currentState(), "Dormant") << "it rose";
    EXPECT_NEAR(woke, 5.5, 2 * kFrame);
    EXPECT_NEAR(firstSkill, 8.5, 2 * kFrame);
    shoot(chest);
    EXPECT_EQ(b.heart, 299) << "awake, it takes hits";
    EXPECT_NEAR(b.bossHeartBar->fillAmount, 299.0f / 300.0f, 1e-4);
}

TEST_F(WardenArena, WithAWakeDistanceItsEntranceWaitsForTheHero) {
    engine::Object& hero = scene().createObject("Hero");
    hero.transform().setPosition({-20, 1, 0});
    hero.addComponent<gameplay::Player>();
    // The hero at x -20 is 25.5 from the warden at 5.5, beyond the wake distance of 14; at -8 it
    // is 13.5 away and the entrance begins.
    Boss6& b = place<Boss6>("Boss6", {5.5f, 1, 0}, [](engine::Object&, Boss6& x) { x.wakeDistance = 14.0f; });
    run(10.0);
    EXPECT_FALSE(b.spawn->begun);
    EXPECT_EQ(b.anim->currentState(), "Dormant");
    hero.transform().setPosition({-8, 1, 0});
    // This and the next run end 5.4 s and 5.6 s after the hero comes near, either side of the 5.5
    // s entrance.
    run(5.4);
    EXPECT_FALSE(b.spawn->awake);
    run(0.2);
    EXPECT_TRUE(b.spawn->awake);
    EXPECT_TRUE(b.isActiveAndEnabled());
}

TEST_F(WardenArena, MinesFlyOut01sApartWanderTheArenaAndBurstInOrder55sAfterEach) {
    Boss6& b = awake();
    start(b, 1);
    const int n = static_cast<int>(b.skill1Boss4.size());
    ASSERT_EQ(n, Boss6::kMines);
    std::vector<double> on(n, -1.0), blast(n, -1.0), off(n, -1.0);
    std::vector<int> liveFrames(n, 0);
    for (double t = kFrame; t < 7.0; t += kFrame) {
        engine.frame();
        for (int i = 0; i < n; ++i) {
            Skill1Boss6& m = *b.skill1Boss4[i];
            if (on[i] < 0 && m.object().activeInHierarchy()) on[i] = t;
            if (blast[i] < 0 && m.blasts > 0) blast[i] = t;
            // A mine is also inactive before it flies out, so going off counts only once its blast
            // has been seen.
            if (blast[i] > 0 && off[i] < 0 && !m.object().activeInHierarchy()) off[i] = t;
            // Counts the frames in which the blast can hurt: 0.2 s at 60 frames a second gives 12.
            if (m.collider->isActiveAndEnabled()) ++liveFrames[i];
            if (m.canMove) {
                EXPECT_TRUE(m.target.x >= -4 && m.target.x <= 3 && m.target.y >= 1 && m.target.y <= 3)
                    << "mine " << i << " heads for " << m.target.x << ", " << m.target.y;
            }
        }
    }
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        // Mine 0 comes on at 0.1 s, bursts near 5.6 s and is off near 6.1 s; mine 1 follows 0.1 s
        // later.
        EXPECT_NEAR(on[i], 0.1 * (i + 1), 1.5 * kFrame);
        EXPECT_NEAR(blast[i] - on[i], 5.5, 1.5 * kFrame);
        EXPECT_NEAR(liveFrames[i], 12, 1) << "the blast hurts for 0.2 s";
        if (i > 0) {
            EXPECT_GT(blast[i], blast[i - 1]);
        }
        EXPECT_NEAR(off[i] - blast[i], 0.5, 1.5 * kFrame) << "off again 0.5 s after the burst";
    }
}

TEST_F(WardenArena, RainDrops30To40Shards02sApartOverTheArenaEachFallingFromItsRune) {
    Boss6& b = awake();
    std::set<int> counts, columns;
    for (int round = 0; round < 4; ++round) {
        start(b, 2);
        // Runes lit by a skill the last round's rain went on to draw are not this rain's.
        const std::vector<engine::Object*> left = spots();
        std::set<engine::Object*> before(left.begin(), left.end());
        std::vector<double> at;
        // 40 shards 0.2 s apart need 8 s after the wind-up, so 9 s leaves a second for the wind-up
        // itself.
        for (double t = kFrame; t < 9.0; t += kFrame) {
            engine.frame();
            std::set<engine::Object*> now;
            for (engine::Object* s : spots()) {
                now.insert(s);
                if (before.count(s)) continue;
                at.push_back(t);
                columns.insert(static_cast<int>(s->transform().position().x));
                EXPECT_FLOAT_EQ(s->transform().position().y, 1.0f);
            }
            // Replaced, not added to: a pooled rune that went out and is lit again must count as a
            // new shard.
            before = now;
        }
        ASSERT_EQ(static_cast<int>(at.size()), b.shardsPlanned);
        counts.insert(b.shardsPlanned);
        EXPECT_GE(b.shardsPlanned, 30);
        EXPECT_LE(b.shardsPlanned, 40);
        EXPECT_NEAR(at.front(), Boss6::kRainWindUp + 0.2, 1.5 * kFrame);
        for (std::size_t i = 1; i < at.size(); ++i) EXPECT_NEAR(at[i] - at[i - 1], 0.2, 1.5 * kFrame);
        run(1.0);
    }
    EXPECT_GT(counts.size(), 1u) << "the count is drawn afresh";
    EXPECT_EQ(columns, (std::set<int>{-4, -3, -2, -1, 0, 1, 2, 3}));
}

TEST_F(WardenArena, AShardFallsFromHighOverItsRuneAndLandsAsTheRuneGoesOut) {
    awake();
    // Taken straight from the pool with no skill started, so the active BulletDirection looked for
    // below is this rune's shard.
    engine::Object* spot = toolkit::ContentMgr::Instance()->GetItem("skill2Boss6", {-2, 1, 0});
    ASSERT_NE(spot, nullptr);
    auto* rain = spot->getComponent<Skill2Boss6>();
    engine.frame();
    engine.frame();
    BulletDirection* shard = nullptr;
    for (const auto& o : scene().objects())
        if (o->activeInHierarchy())
            if (auto* s = o->getComponent<BulletDirection>()) shard = s;
    ASSERT_NE(shard, nullptr);
    EXPECT_EQ(shard->direction, glm::vec3(0, -1, 0));
    EXPECT_NEAR(shard->transform().position().x, -2.0f, 1e-3);
    EXPECT_TRUE(rain->waring->activeInHierarchy());
    // Worked out from the constants, not measured: a change to the height, the speed or the
    // warning alone parts the landing from the rune's end.
    const float landsIn = (Skill2Boss6::kHeight - 0.3f) / Skill2Boss6::kShardSpeed;
    EXPECT_NEAR(landsIn, Skill2Boss6::kWarning, 0.05f) << "it lands as its rune goes out";
    run(1.0);
    EXPECT_FALSE(rain->waring->activeInHierarchy());
    run(0.2);
    EXPECT_FALSE(spot->activeInHierarchy()) << "back in the pool";
}

TEST_F(WardenArena, TheSpinsHitZonesAreLiveForTheWholeThreeSecondsAndGoOffAtDeath) {
    Boss6& b = awake();
    ASSERT_EQ(b.colliderSkill4.size(), 2u);
    // The same warden serves both passes, so the one that kills it has to come last.
    for (bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed at 1.5 s" : "to its end");
        start(b, 4);
        const int skill = b.skillsStarted;
        double live = -1.0, warned = -1.0;  // when each first goes off
        for (double t = kFrame; t < 3.5 && live < 0; t += kFrame) {
            engine.frame();
            // t is a sum of steps and may miss 1.5 exactly; half a frame either way picks out the
            // one frame for the hit.
            if (killed && std::abs(t - 1.5) < kFrame / 2) {
                b.heart = 1;
                b.Dame();
            }
            // The next skill (a spin again, maybe) starts in the frame this one ends.
            bool all = b.skillsStarted == skill;
            for (auto& z : b.colliderSkill4)
                all = all && z->activeInHierarchy() &&
                      z->getComponent<engine::BoxCollider>()->isActiveAndEnabled();
            if (!all) live = t;
            if (warned < 0 && !b.waringSkill4->activeInHierarchy()) warned = t;
        }
        EXPECT_NEAR(live, killed ? 1.5 : 3.0, 1.5 * kFrame);
        EXPECT_NEAR(warned, 1.5, 1.5 * kFrame) << "its ring shows until the spin ends";
        for (auto& z : b.colliderSkill4)
            EXPECT_TRUE(z->compareTag("Spike")) << "it hurts through the hero's contact check";
    }
    for (auto& z : b.colliderSkill4) EXPECT_FALSE(z->activeInHierarchy()) << "off with its death";
    run(0.2);
    EXPECT_EQ(b.anim->currentState(), "Death");
}

TEST_F(WardenArena, TheSlamBurstsFromItsMarkFor02s025sAfterTheMarkGoesOut) {
    Boss6& b = awake();
    start(b, 3);
    engine::Object* mark = b.waringSkill3.get();
    ASSERT_TRUE(mark->activeInHierarchy());
    const float x = mark->transform().position().x;
    // The mark's right edge must stay at least 1 unit left of the warden's position: with it at x
    // 5.5, no further than 4.5.
    EXPECT_LE(x + Boss6::kSlamHalfWidth, b.transform().position().x - 1.0f) << "clear of its own body";
    double markOff = -1.0, hitFrom = -1.0, hitFor = 0.0;
    for (double t = kFrame; t < 2.0; t += kFrame) {
        engine.frame();
        if (markOff < 0 && !mark->activeInHierarchy()) markOff = t;
        auto* zone = b.hitSkill3->getComponent<engine::BoxCollider>();
        if (zone->isActiveAndEnabled()) {
            if (hitFrom < 0) hitFrom = t;
            hitFor += kFrame;
            EXPECT_FLOAT_EQ(b.hitSkill3->transform().position().x, x);
        }
    }
    // Mark off at 1.1 s, zone live from 1.35 s to about 1.55 s, all inside the 2 s watched.
    EXPECT_NEAR(markOff, 1.1, 1.5 * kFrame);
    EXPECT_NEAR(hitFrom - markOff, 0.25, 1.5 * kFrame);
    EXPECT_NEAR(hitFor, 0.2, 1.5 * kFrame);
}

}  // namespace boss6_test
