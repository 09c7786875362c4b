// SPDX-License-Identifier: MIT
#include "enemies/bosses/boss2.h"

#include <set>
#include <vector>

#include "enemies/bosses/boss_classes.h"
#include "enemies/bosses/bride_wind.h"
#include "enemies/bosses/skill_boss2.h"
#include "enemies/bosses/wind_column.h"
#include "enemies/projectiles/bullet_flower.h"
#include "engine/character/character_motor.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tiled/component_classes.h"
#include "gameplay/level/map_shape.h"
#include "tests/enemies/enemy_fixture.h"

using namespace enemies;

namespace {

// Sets up the second boss between x 0 and 14 and checks its lightning (skill 2), its orb volley
// (skill 3) and the wind bloom that goes with its arena. The skills draw their spots and counts at
// random, so the tests repeat a skill for many rounds, gather the results in a set and compare
// that with the whole range allowed. Each round has to stop the routines and clear away its
// effects before the next one starts, or the two would mix. The boss reports its choices in public
// fields such as lastStruck and lastVolley.
struct StormArena : enemies_test::EnemyWorld {
    engine::Object* left = nullptr;
    engine::Object* right = nullptr;
    void SetUp() override {
        EnemyWorld::SetUp();
        engine::ComponentClasses classes;
        registerBossClasses(classes);
    }
    // Stands the boss at the end named by isLeft and returns it after its first frame with its
    // pending calls cancelled, so no skill starts by itself.
    Boss2& boss(bool isLeft) {
        left = &scene().createObject("point1");
        right = &scene().createObject("point2");
        left->transform().setPosition({0, 0, 0});
        right->transform().setPosition({14, 0, 0});
        Boss2& b = place<Boss2>("Boss2", {isLeft ? 0.0f : 14.0f, 0, 0}, [&](engine::Object&, Boss2& x) {
            x.point1 = left;
            x.point2 = right;
            x.isLeft = isLeft;
        });
        engine.frame();
        b.cancelAllInvokes();  // skills started by hand
        return b;
    }
    // Draws skills until the wanted one comes up, stopping the routine of each rejected draw. On
    // return the wanted skill has just begun, and the waits in the tests count from here.
    void start(Boss2& b, int skill) {
        do {
            b.stopAllRoutines();
            b.StratSKill();
        } while (b.lastSkill != skill);
    }
    // Leaves out inactive objects, so orbs that have been put away don't count.
    std::vector<BulletFlower*> orbs() {
        std::vector<BulletFlower*> out;
        for (const auto& o : scene().objects())
            if (o->activeInHierarchy())
                if (auto* b = o->getComponent<BulletFlower>()) out.push_back(b);
        return out;
    }
};

TEST_F(StormArena, LightningNeverStrikesTheSpotAtTheBossesOwnEndAndEachSpotWarnsThenStrikes) {
    for (bool isLeft : {false, true}) {
        SCOPED_TRACE(isLeft);
        Boss2& b = boss(isLeft);
        std::set<int> struck;
        // The spots are random: 25 waves of at least three give each allowed spot many chances to
        // come up.
        for (int round = 0; round < 25; ++round) {
            start(b, 2);
            run(0.52);  // the first wave marks its spots
            ASSERT_GE(b.lastStruckCount, 3);
            ASSERT_LE(b.lastStruckCount, 4);
            // Only the first lastStruckCount entries belong to this wave. A spot struck twice
            // would make the set smaller than the count.
            std::set<int> wave(b.lastStruck.begin(), b.lastStruck.begin() + b.lastStruckCount);
            EXPECT_EQ(static_cast<int>(wave.size()), b.lastStruckCount) << "distinct spots";
            struck.insert(wave.begin(), wave.end());
            // Stops the skill before another wave can overwrite lastStruck. A strike lasts 1.15 s,
            // so 1.3 s see the marked ones out.
            b.stopAllRoutines();
            run(1.3);  // their strikes end
        }
        // The spots lie 2 apart from x 0, so spot 0 is at the left end and spot 7 at the right, x
        // 14.
        EXPECT_EQ(struck.count(isLeft ? 0 : 7), 0u);
        EXPECT_EQ(struck.size(), 7u) << "every other spot comes up";
        // One spot: 1 s of warning, then the bolt for 0.15 s, then off.
        SkillBoss2* spot = b.lightEffect[3]->getComponent<SkillBoss2>();
        // Switching the spot on is enough to start its cycle. The checks fall at 0.5 s (warning),
        // 1.05 s (bolt) and 1.2 s (off).
        spot->object().setActive(true);
        run(0.5);
        EXPECT_TRUE(spot->waring->activeInHierarchy());
        EXPECT_FALSE(spot->lightning->activeInHierarchy());
        run(0.55);
        EXPECT_FALSE(spot->waring->activeInHierarchy());
        EXPECT_TRUE(spot->lightning->activeInHierarchy());
        EXPECT_TRUE(spot->lightning->compareTag("Spike")) << "it hurts through the hero's contact check";
        run(0.15);
        EXPECT_FALSE(spot->object().activeInHierarchy());
        b.object().destroy();
        engine.frame();
    }
}

TEST_F(StormArena, LightningNeverStrikesUnderAnOverhang) {
    // A slab 4 over the floor above spot 0 (x 0) only; spot 1 (x 2) has open sky.
    engine::Object& slab = scene().createObject("Overhang");
    slab.setLayer(gameplay::Layers::Ground);
    slab.transform().setPosition({0, 4, 0});
    slab.addComponent<engine::BoxCollider>(glm::vec3(1.6f, 1, 1));
    Boss2& b = boss(false);
    std::set<int> struck;
    for (int round = 0; round < 25; ++round) {
        start(b, 2);
        run(0.52);
        struck.insert(b.lastStruck.begin(), b.lastStruck.begin() + b.lastStruckCount);
        b.stopAllRoutines();
        run(1.3);
    }
    // Two of the eight are missing: spot 0 is under the slab, which spans x -0.8 to 0.8, and spot
    // 7 is at the boss's own end.
    EXPECT_EQ(struck, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(StormArena, TheVolleyLobsTwoToFourOrbsTowardsTheFarSide082sApart) {
    Boss2& b = boss(false);
    std::set<int> sizes;
    for (int round = 0; round < 12; ++round) {
        start(b, 3);
        EXPECT_TRUE(b.effectSkill3->activeInHierarchy()) << "the glow gathers first";
        std::vector<double> shots;
        int seen = 0;
        // Long enough for the largest volley: the fourth orb leaves at 0.27 + 3 * 0.82 = 2.73 s.
        for (double t = 0; t < 4.0; t += 1.0 / 60.0) {
            engine.frame();
            const int now = static_cast<int>(orbs().size());
            // A rise in the number of live orbs marks a launch, and each new orb gets the time of
            // this frame.
            for (int i = seen; i < now; ++i) shots.push_back(t);
            for (BulletFlower* o : orbs()) {
                const glm::vec3 v = o->rig->velocity();
                // Only orbs higher than 2 are held to the speed towards the left, where the far
                // side is for a boss on the right.
                if (o->transform().position().y > 2.0f) {
                    EXPECT_LE(v.x, -0.49f);
                }
            }
            seen = now;
            // Skill 0 means that the volley is over; a zero in the first half second is not taken
            // for the end.
            if (b.anim->getInteger("Skill") == 0 && t > 0.5) break;
        }
        // Comes before the reads below, which need at least one recorded shot.
        ASSERT_EQ(static_cast<int>(shots.size()), b.lastVolley);
        sizes.insert(b.lastVolley);
        EXPECT_NEAR(shots[0], 0.27, 2.0 / 60.0);
        for (std::size_t i = 1; i < shots.size(); ++i) EXPECT_NEAR(shots[i] - shots[i - 1], 0.82, 2.0 / 60.0);
        b.stopAllRoutines();
        // Orbs left in the air would be counted again in the next round, where seen starts at 0.
        for (BulletFlower* o : orbs()) toolkit::ContentMgr::Instance()->Despaw(&o->object());
        engine.frame();
    }
    EXPECT_EQ(sizes, (std::set<int>{2, 3, 4}));
}

TEST_F(StormArena, TheWindBloomsBarFallsThroughItsColoursAndItsWindLiftsTheHero) {
    engine::Object& column = scene().createObject("wind");
    column.transform().setPosition({5, 4, 0});
    column.addComponent<gameplay::MapShape>().size = {2, 8};
    column.addComponent<WindColumn>();
    BrideWind& bloom = place<BrideWind>("BrideWind", {0, 3, 0}, [&](engine::Object&, BrideWind& w) {
        w.heart = 4;
        // The bloom gets the column before its first frame, after which the column must be off.
        w.wind = &column;
    });
    engine.frame();
    EXPECT_FALSE(column.activeInHierarchy()) << "no wind until it bursts";
    // As with other enemies, the colour argument differs from the fill: 0.75 shows the colour for
    // 1.0, 0.5 the one for 0.5, and 0.25 the one for 0.0.
    const glm::vec4 colours[] = {EnemyBase::HeartBarColor(1.0f), EnemyBase::HeartBarColor(0.5f),
                                 EnemyBase::HeartBarColor(0.0f)};
    const float fractions[] = {0.75f, 0.5f, 0.25f};
    for (int i = 0; i < 3; ++i) {
        bloom.TakeDame();
        EXPECT_FLOAT_EQ(bloom.heartBar->transform().localScale().x, fractions[i]);
        EXPECT_EQ(bloom.heartBarImg->color, colours[i]);
        EXPECT_TRUE(bloom.heartBarBG->activeInHierarchy());
    }
    bloom.TakeDame();
    EXPECT_TRUE(bloom.isDeath);
    EXPECT_FALSE(bloom.object().activeInHierarchy()) << "gone on the fourth hit";
    // The two waits stop at 2.4 s and 2.6 s, either side of the 2.5 s delay, which runs on
    // although the bloom itself is switched off.
    run(2.4);
    EXPECT_FALSE(column.activeInHierarchy());
    run(0.2);
    ASSERT_TRUE(column.activeInHierarchy()) << "the wind rises 2.5 s later";
    // A hero standing in the column is carried up.
    engine::Object& floor = scene().createObject("Floor");
    floor.setLayer(gameplay::Layers::Ground);
    // The floor is 1 thick, so its top is at y 0, where the hero starts; the height reached is
    // then due to the wind.
    floor.transform().setPosition({5, -0.5f, 0});
    floor.addComponent<engine::BoxCollider>(glm::vec3(20, 1, 1));
    engine::Object& hero = scene().createObject("Hero");
    hero.setTag("Player");
    hero.setLayer(gameplay::Layers::Player);
    hero.transform().setPosition({5, 0.0f, 0});
    hero.addComponent<engine::CharacterMotor>();
    run(0.8);
    EXPECT_GT(hero.transform().position().y, 3.0f);
}

}  // namespace
