// SPDX-License-Identifier: MIT
#include "enemies/bosses/boss5.h"

#include <set>
#include <vector>

#include "enemies/bosses/boss_classes.h"
#include "enemies/projectiles/bullet_direction.h"
#include "engine/animation/animator.h"
#include "engine/tiled/component_classes.h"
#include "tests/enemies/enemy_fixture.h"

using namespace enemies;

namespace {

// Places a Boss5 between two points and checks its skills frame by frame: the charge (1), the shot
// (2) and the tile drop (3). A test takes the beast from boss(), draws the wanted skill with
// start() or lets the beast's own cycle run, then steps the engine and reads the beast's fields,
// the active bullets and the tile heights. Where a skill is started by hand, times count from its
// draw. Tests that place several beasts destroy the old one and step a frame before the next.
constexpr double kStep = 1.0 / 60.0;

struct CrystalArena : enemies_test::EnemyWorld {
    void SetUp() override {
        EnemyWorld::SetUp();
        engine::ComponentClasses classes;
        registerBossClasses(classes);
    }
    /// The beast at its end of an arena from x 0 to 22 (tiles from 5 to 17); `cycle` keeps its own
    /// skill cycle, else skills are started by hand.
    Boss5& boss(bool isLeft, bool cycle = false) {
        engine::Object& left = scene().createObject("point1");
        engine::Object& right = scene().createObject("point2");
        right.transform().setPosition({22, 1, 0});
        left.transform().setPosition({0, 1, 0});
        // Position and isLeft have to agree: the left beast stands on point1 at x 0, the right one
        // on point2 at x 22.
        Boss5& b = place<Boss5>("Boss5", {isLeft ? 0.0f : 22.0f, 1, 0}, [&](engine::Object&, Boss5& x) {
            x.point1 = &left;
            x.point2 = &right;
            x.isLeft = isLeft;
        });
        // The frame comes first so that calls the beast schedules in it are cancelled too; the
        // other way round they would survive and start skills on their own.
        engine.frame();
        if (!cycle) b.cancelAllInvokes();
        return b;
    }
    // StratSKill() draws the skill itself, so this draws again until the wanted one comes up. As
    // the floor test below expects no drop while useSkillGround is set, asking for 3 with tiles
    // still down would loop without end.
    void start(Boss5& b, int skill) {
        do {
            // A rejected draw has already begun its skill, so its routines and the beast's tweens
            // must go before the next draw.
            b.stopAllRoutines();
            engine::TweenManager::current()->killAll(b.object());
            b.StratSKill();
        } while (b.lastSkill != skill);
    }
    float y(Boss5& b, int tile) { return b.ground[tile]->transform().position().y; }
    std::set<int> picked(Boss5& b) {
        return {b.lastPicked.begin(), b.lastPicked.begin() + b.lastPickedCount};
    }
    int shots() {
        int n = 0;
        for (const auto& o : scene().objects())
            if (o->activeInHierarchy() && o->getComponent<BulletDirection>()) ++n;
        return n;
    }
};

TEST_F(CrystalArena, TheShotLeavesAfterTheHornGlowsAndTheChargeCrossesIn35sThenTurnsAndRests) {
    for (bool isLeft : {false, true}) {
        SCOPED_TRACE(isLeft);
        Boss5& b = boss(isLeft);
        start(b, 2);
        EXPECT_TRUE(b.hornGlow->activeInHierarchy()) << "the wind-up shows before the shot";
        double at = -1;
        for (double t = kStep; t < 1.0 && at < 0; t += kStep) {
            engine.frame();
            if (shots() > 0) at = t;
        }
        EXPECT_NEAR(at, Boss5::kShotWindUp, 1.5 * kStep);
        for (const auto& o : scene().objects()) {
            auto* s = o->getComponent<BulletDirection>();
            if (s && o->activeInHierarchy()) {
                EXPECT_FLOAT_EQ(s->direction.x, isLeft ? 1.0f : -1.0f);
            }
        }
        EXPECT_FALSE(b.hornGlow->activeInHierarchy());
        EXPECT_EQ(b.anim->getInteger("Skill"), 0);

        start(b, 1);
        const float from = b.transform().position().x, to = isLeft ? 22.0f : 0.0f;
        EXPECT_TRUE(b.chargeWarning->activeInHierarchy()) << "the streak marks the run";
        // 22 units in 3.5 s is about 0.105 a frame, so at 1.75 s x should be 11, and the 0.15
        // allowance is about a frame and a half.
        run(1.75);
        EXPECT_NEAR(b.transform().position().x, (from + to) * 0.5f, 0.15f) << "half way at half time";
        EXPECT_EQ(b.anim->getInteger("Skill"), 1);
        run(1.8);  // 3.55 s
        EXPECT_NEAR(b.transform().position().x, to, 1e-3);
        EXPECT_EQ(b.isLeft, !isLeft) << "its side flips on arrival";
        EXPECT_EQ(b.anim->getInteger("Skill"), 0);
        const int started = b.skillsStarted;
        // 3.55 s of the charge have run, so this ends two frames before the next skill is due; the
        // four frames after it end two frames past.
        run(Boss5::kChargeWait + Boss5::kAfterTurn - 3.55 - 2 * kStep);
        EXPECT_EQ(b.skillsStarted, started) << "it rests 2.5 s after the turn begins";
        run(4 * kStep);
        EXPECT_EQ(b.skillsStarted, started + 1);
        // By now the next skill has started. Stopping it and handing active bullets back to the
        // pool lets the second pass begin with shots() at 0; a leftover bullet would be taken for
        // its shot.
        b.stopAllRoutines();
        for (const auto& o : scene().objects())
            if (o->getComponent<BulletDirection>() && o->activeInHierarchy())
                toolkit::ContentMgr::Instance()->Despaw(o.get());
        b.object().destroy();
        engine.frame();
    }
}

TEST_F(CrystalArena, TwoOrThreeTilesSinkTo1Below0In5sAndRiseFrom102sOver3s) {
    Boss5& b = boss(false);
    std::set<int> counts, used;
    for (int round = 0; round < 12; ++round) {
        start(b, 3);
        const std::set<int> down = picked(b);
        EXPECT_EQ(static_cast<int>(down.size()), b.lastPickedCount) << "distinct";
        counts.insert(b.lastPickedCount);
        used.insert(down.begin(), down.end());
        EXPECT_TRUE(b.useSkillGround);
        // Half of the 5 s sinking: at an even pace a tile has gone 0.75 of its 1.5 units and
        // stands at -0.25.
        run(2.5);
        for (int i = 0; i < Boss5::kTiles; ++i)
            if (down.count(i)) {
                EXPECT_LT(y(b, i), 0.0f) << "sinking";
                EXPECT_GT(y(b, i), -1.0f);
            } else {
                EXPECT_FLOAT_EQ(y(b, i), 0.5f) << "a tile not picked stays";
            }
        b.stopAllRoutines();  // no further skill; the rise is a delayed call and still comes
        run(2.6);             // 5.1 s
        for (int i : down) EXPECT_NEAR(y(b, i), -1.0f, 1e-3);
        run(5.15);  // 10.25 s: rising
        for (int i : down) EXPECT_GT(y(b, i), -1.0f + 0.05f);
        EXPECT_TRUE(b.useSkillGround) << "until a tile is back";
        run(3.0);  // 13.25 s
        for (int i : down) EXPECT_NEAR(y(b, i), 0.5f, 1e-3);
        EXPECT_FALSE(b.useSkillGround);
    }
    EXPECT_EQ(counts, (std::set<int>{2, 3}));
    EXPECT_EQ(used.size(), 6u);
}

TEST_F(CrystalArena, WhileTilesAreDownTheFloorNeverDropsAgain) {
    Boss5& b = boss(false, true);
    int drops = 0, drawn = 0, seen = 0;
    bool downAtDraw = false;
    for (double t = 0; t < 400.0; t += kStep) {
        // Read before the frame, because a drop sets useSkillGround as it starts; read afterwards,
        // the flag would be up for the drop's own sake.
        downAtDraw = b.useSkillGround;
        engine.frame();
        if (b.skillsStarted != seen) {
            seen = b.skillsStarted;
            ++drawn;
            if (b.lastSkill == 3) {
                EXPECT_FALSE(downAtDraw) << "a drop drawn at " << t << " s while tiles were down";
                ++drops;
            }
        }
    }
    // Without these minimums the check in the loop could pass by never meeting a drop.
    EXPECT_GT(drawn, 40);
    EXPECT_GT(drops, 5);
}

TEST_F(CrystalArena, ItsSkillsComeFromItsOwnNumbersWhateverElseDrawsMeanwhile) {
    // A recorded fight stays the same when sparks or the spirit draw more or fewer numbers.
    std::vector<int> seen[2];
    for (int pass = 0; pass < 2; ++pass) {
        // Seeded before the beast is placed, so both passes build it from the same state; the
        // second then takes one more engine number a frame, about 7200 in all.
        engine.random().setSeed(5);
        Boss5& b = boss(false, true);
        int started = 0;
        for (double t = 0; t < 120.0; t += kStep) {
            if (pass == 1) engine.random().unit();
            engine.frame();
            if (b.skillsStarted != started) started = b.skillsStarted, seen[pass].push_back(b.lastSkill);
        }
        b.stopAllRoutines();
        b.cancelAllInvokes();
        b.object().destroy();
        engine.frame();
    }
    EXPECT_GT(seen[0].size(), 12u);
    EXPECT_EQ(seen[0], seen[1]);
}

TEST_F(CrystalArena, AReviveOrAResetPutsTheFloorBackAndTheRiseThatComesDueFindsNothingToDo) {
    for (bool revive : {true, false}) {
        SCOPED_TRACE(revive ? "revive" : "reset");
        Boss5& b = boss(false);
        start(b, 3);
        const std::set<int> down = picked(b);
        run(2.0);
        b.stopAllRoutines();
        if (revive)
            toolkit::EventDispatcher::PostEvent(toolkit::EventID::Revivel, nullptr);
        else
            b.ResetGround();
        EXPECT_FALSE(b.useSkillGround);
        for (int i = 0; i < Boss5::kTiles; ++i) EXPECT_FLOAT_EQ(y(b, i), 0.5f);
        run(1.0);
        for (int i : down) EXPECT_FLOAT_EQ(y(b, i), 0.5f) << "its sinking stopped, not resumed";
        // 2 + 1 + 8 = 11 s after the drop, beyond the 10.2 s at which the rise comes due.
        run(8.0);  // past the rise's time
        for (int i : down) {
            EXPECT_FLOAT_EQ(y(b, i), 0.5f);
            EXPECT_FALSE(engine::TweenManager::current()->isTweening(*b.ground[i]));
        }
        b.object().destroy();
        engine.frame();
    }
    // A beast switched off no longer hears the revive.
    Boss5& b = boss(false);
    b.object().setActive(false);
    // The tile is lowered by hand; had the event still been heard, it would stand at 0.5 again.
    b.ground[0]->transform().setPosition({0, -1, 0});
    toolkit::EventDispatcher::PostEvent(toolkit::EventID::Revivel, nullptr);
    EXPECT_FLOAT_EQ(y(b, 0), -1.0f);
}

TEST_F(CrystalArena, ItsDeathStopsTheSinkingTilesWhereTheyAreButTheLaterRiseStillRuns) {
    Boss5& b = boss(false);
    start(b, 3);
    const int tile = *picked(b).begin();
    // At an even pace 2 s take a tile from 0.5 down to -0.1: part way, as the ASSERT below needs.
    run(2.0);
    b.heart = 1;
    b.Dame();
    EXPECT_TRUE(b.isDeath);
    const float caught = y(b, tile);
    ASSERT_LT(caught, 0.0f);
    run(1.0);
    EXPECT_FLOAT_EQ(y(b, tile), caught) << "paused with every tween";
    EXPECT_EQ(b.anim->currentState(), "Death");
    run(7.4);  // 10.4 s after the stamp: the rise has begun
    EXPECT_GT(y(b, tile), caught + 0.05f);
    run(3.0);
    EXPECT_NEAR(y(b, tile), 0.5f, 1e-3);
    EXPECT_FALSE(b.useSkillGround);
}

}  // namespace
