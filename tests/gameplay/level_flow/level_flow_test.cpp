// SPDX-License-Identifier: MIT
#include "adapters/settings/settings.h"
#include "engine/character/character_motor.h"
#include "engine/physics/collider.h"
#include "gameplay/level_flow/checkpoint.h"
#include "tests/gameplay/hero_fixture.h"
#include "toolkit/save/save_game_manager.h"

using namespace herotest;
using gameplay::Player;

namespace {

using LevelFlow = HeroLevel;

// Plays levels through the shared hero fixture and checks how a level goes on after a death, a win
// or the start of a skin trial. Each test sets the saved data it needs, loads a level with play(),
// may place checkpoints and steer the hero past them, then runs engine frames before it reads the
// result, because the effects come some frames after their cause. A revive makes a new hero, so
// hero() is asked again afterwards and the old pointer serves only for comparison.
engine::Object& checkpointAt(engine::Scene& s, const char* name, float x) {
    engine::Object& o = s.createObject(name);
    o.transform().setPosition({x, 0, 0});
    o.addComponent<gameplay::Checkpoint>();
    return o;
}

/// Walks the hero to x (he is steered directly through his controller).
void walkTo(engine::Engine& e, Player& p, float x) {
    // The sign serves the steering and the loop test alike. Going from 11 back to 2, dir is -1 and
    // (11 - 2) * -1 = -9, which stays below zero until he has reached or passed 2.
    const float dir = x > p.transform().position().x ? 1.0f : -1.0f;
    p.myCharacter->setMovementInput({dir, 0});
    // The limit of 600 frames ends the walk when something blocks him, so a stuck hero fails an
    // expectation instead of hanging the test.
    for (int i = 0; i < 600 && (p.transform().position().x - x) * dir < 0.0f; ++i) e.frame();
    p.myCharacter->setMovementInput({0, 0});
    e.run(0.2);
}

TEST_F(LevelFlow, TheLastCheckpointReachedIsTheReturnPoint) {
    play(1);
    engine::Scene& s = e.scenes().active();
    engine::Object& first = checkpointAt(s, "cp1", 4);
    engine::Object& second = checkpointAt(s, "cp2", 9);
    e.run(0.1);
    auto* fire1 = first.getComponent<gameplay::Checkpoint>()->fire.get();
    ASSERT_NE(fire1, nullptr);
    EXPECT_FALSE(fire1->activeSelf());
    Player* p = hero();
    // 11 lies beyond both checkpoints at 4 and 9, so one walk reaches them in that order.
    walkTo(e, *p, 11);
    EXPECT_TRUE(lm().isCheckPoint);
    EXPECT_TRUE(fire1->activeSelf());
    EXPECT_TRUE(second.getComponent<gameplay::Checkpoint>()->fire->activeSelf());
    walkTo(e, *p, 2);  // back through the first one
    // The way back from 11 to 2 crosses 4 again, yet the second checkpoint stays the return point:
    // touching one that is already lit must not move it back.
    EXPECT_EQ(lm().checkPoint.get(), &second);

    // Two lives, so that the revive has one to spend and leaves 1.
    gd().SetLife(2);
    p->Death(3);
    e.run(Player::kReviveDelay + 0.1);
    Player* next = hero();
    ASSERT_NE(next, nullptr);
    // From here p is only an address to compare with and must not be dereferenced.
    EXPECT_NE(next, p);
    EXPECT_NEAR(next->transform().position().x, 9.0f, 0.05f);
    EXPECT_EQ(gd().Life(), 1);
}

TEST_F(LevelFlow, AfterAFatalHitTheLevelRestartsRevivesOrOffersThePopup) {
    struct Case {
        const char* what;
        // level is the one played, frontier the saved currentLevel. The last two rows keep them
        // apart to show which one decides: playing 30 with frontier 31 reloads, playing 5 with
        // frontier 30 does not.
        int level, frontier, lives;
        bool checkpoint;
        int livesAfter;
        // When newHero is false, no hero is expected right after the delay, for the popup and for
        // the reload alike.
        bool newHero, popup, reload;
    } cases[] = {
        {"a life is spent", 3, 3, 2, false, 1, true, false, false},
        {"no life: a free restart at the start", 3, 3, 0, false, 0, true, false, false},
        {"no life after a checkpoint: the popup", 3, 3, 0, true, 0, false, true, false},
        {"a restart level reloads, lives kept", 30, 31, 2, false, 2, false, false, true},
        {"the frontier being a restart level does not matter", 5, 30, 2, false, 1, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gd().Data().currentLevel = c.frontier;
        gd().SetLife(c.lives);
        play(c.level);
        if (c.checkpoint) {
            engine::Object& cp = checkpointAt(e.scenes().active(), "cp", 3);
            e.run(0.1);
            walkTo(e, *hero(), 4);
            ASSERT_TRUE(lm().isCheckPoint);
            (void)cp;
        }
        Player* p = hero();
        // Copied by value, so it stays usable whatever happens to the StartPoint object later.
        const glm::vec3 start = e.find("StartPoint")->transform().position();
        // Cleared once the level is loaded, so it counts only what the death brings about.
        revives = 0;
        // A weak reference turns false when its object is destroyed, which the check further down
        // relies on; a raw pointer could not tell.
        engine::WeakRef<engine::Object> ragdoll = p->ragdollPlayer;
        p->Death(3);
        e.run(Player::kReviveDelay + 0.05);
        EXPECT_EQ(gd().Life(), c.livesAfter);
        EXPECT_EQ(heroCount(), c.newHero ? 1 : 0);
        EXPECT_EQ(revives, c.newHero ? 1 : 0);
        if (c.newHero) {
            // No row combines a checkpoint with a new hero, so the return point here is the
            // level's start.
            EXPECT_NEAR(hero()->transform().position().x, start.x, 0.05f);
            EXPECT_EQ(hearts.back(), hero()->heart) << "the HUD shows the new hero's full hearts";
        }
        EXPECT_EQ(toolkit::CanvasManager::IsSpecificUIShown("Popup/RevivePopup") != nullptr, c.popup);
        EXPECT_FALSE(ragdoll);  // the old ragdoll is gone
        if (c.reload) {
            e.run(3.0);  // behind the fade
            EXPECT_EQ(e.scenes().active().name(), "Level_30");
            EXPECT_EQ(heroCount(), 1);
        }
    }
}

TEST_F(LevelFlow, AWinUnlocksOnlyTheFrontierAndLeavesForHomeOrTheNewSkinWithAtMostOneSave) {
    struct Case {
        // A trial of -1 means that no skin is on trial.
        int frontier, level, trial, frontierAfter;
        const char* next;
        int trialAfter, saves;
    } cases[] = {
        {12, 12, -1, 13, "Home", -1, 1},
        {12, 12, 14, 13, "Home", -1, 1},  // the unlock and the trial's end in one save
        {12, 5, -1, 12, "Home", -1, 0},   // nothing changed
        {12, 5, 14, 12, "Home", -1, 1},
        {60, 60, -1, 61, "Home", -1, 1},
        {7, 7, 14, 8, "GetNewSkin", 14, 1},  // level 7 is a rescue level; the new-skin screen ends the trial
        {15, 7, -1, 15, "Home", -1, 0},      // a replay of it is not
    };
    auto& saves = toolkit::SaveGameManager::I();
    for (const Case& c : cases) {
        SCOPED_TRACE("frontier " + std::to_string(c.frontier) + ", won " + std::to_string(c.level) +
                     ", trial " + std::to_string(c.trial));
        // The flag is static and would still be true from the row before, so it is cleared to
        // prove that this win sets it.
        services::LoadSceneManager::isWin = false;
        gd().Data().currentLevel = c.frontier;
        gd().Data().trySkin = c.trial;
        play(c.level);
        // The first two rows both win level 12; without clearing, the first row's log line would
        // satisfy the second.
        engine::Log::clearLines();
        // The counter runs on across the rows, so only the difference belongs to this win.
        const auto before = saves.SavesHandedOver();
        lm().Win();
        EXPECT_TRUE(services::LoadSceneManager::isWin);
        EXPECT_EQ(gd().CurrentLevel(), c.frontierAfter);
        e.frame();
        EXPECT_EQ(saves.SavesHandedOver() - before, static_cast<std::uint64_t>(c.saves));
        EXPECT_EQ(gd().TrySkin(), c.trialAfter);
        EXPECT_EQ(e.scenes().active().name(), c.next);
        bool reported = false;
        for (const auto& line : engine::Log::lines())
            reported |= line.text == "level_passed " + std::to_string(c.level);
        EXPECT_TRUE(reported);
    }
}

TEST_F(LevelFlow, ALevelAimsAtThePlayersFrameRateSixtyOnlyWithoutSettings) {
    // 20 is neither of the expected rates, so a level that left the rate alone would fail.
    e.time().setTargetFrameRate(20);
    play(1);
    EXPECT_EQ(e.time().targetFrameRate(), 60);
    // Added only after the first level, which therefore ran without settings; the next play() has
    // to pick the value up.
    e.addSystem<adapters::Settings>().apply(R"({"targetFps":144})");
    play(2);
    EXPECT_EQ(e.time().targetFrameRate(), 144);
}

TEST_F(LevelFlow, ASkinTrialMakesANewHeroWhereTheOldOneStood) {
    play(2);
    Player* p = hero();
    walkTo(e, *p, 5);
    // He comes to rest near 5, not exactly on it, so the new hero is compared with the place
    // really reached.
    const float x = p->transform().position().x;
    gd().SetTrySkin(14);
    revives = 0;
    toolkit::EventDispatcher::PostEvent(toolkit::EventID::TrialSkin, nullptr);
    e.frame();
    // One hero, not two: the old one has been replaced.
    EXPECT_EQ(heroCount(), 1);
    Player* next = hero();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, p);
    EXPECT_NEAR(next->transform().position().x, x, 0.05f);
    EXPECT_EQ(revives, 1);
    EXPECT_EQ(lm().playerScrip.get(), next);
}

}  // namespace
