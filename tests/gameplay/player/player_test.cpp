// SPDX-License-Identifier: MIT
#include <algorithm>

#include "adapters/settings/settings.h"
#include "enemies/base/enemy_base.h"
#include "engine/animation/animator.h"
#include "engine/character/character_motor.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "gameplay/camera/level_framing.h"
#include "gameplay/camera/simple_camera_controller.h"
#include "gameplay/player/character_animation.h"
#include "gameplay/player/skin_model.h"
#include "gameplay/spirit/spirit_content.h"
#include "gameplay/spirit/spirits.h"
#include "tests/gameplay/hero_fixture.h"

using namespace herotest;
using gameplay::Player;

namespace {

using PlayerTest = HeroLevel;

/// A trigger tagged `tag` that is moved onto the hero and away again to touch him once.
struct Toucher {
    // Not owned: the object belongs to the scene it was created in, so a Toucher is made anew
    // after each play().
    engine::Object* o;
    Toucher(engine::Scene& s, const char* tag, int dame = 0) : o(&s.createObject(tag)) {
        o->setTag(tag);
        o->transform().setPosition({0, 40, 0});
        o->addComponent<engine::BoxCollider>(glm::vec3(0.6f, 0.6f, 1.0f)).setTrigger(true);
        // Only an attacker with damage gets an EnemyBase; a spike works by its tag alone.
        if (dame > 0) o->addComponent<enemies::EnemyBase>().dame = dame;
    }
    // The default offset puts the trigger to the right of the hero, which throws him to the left.
    // Moving it away again for a tenth of a second makes the next touch a new entry.
    void touch(engine::Engine& e, Player& p, const glm::vec3& offset = {0.2f, 0.5f, 0}) {
        o->transform().setPosition(p.transform().position() + offset);
        e.run(0.1);
        o->transform().setPosition({0, 40, 0});
        e.run(0.1);
    }
};

/// How many of the renderers under the hero draw now.
int drawn(const Player& p) {
    std::vector<engine::Renderer*> all;
    p.object().getComponentsInChildren(all);
    return static_cast<int>(
        std::count_if(all.begin(), all.end(), [](engine::Renderer* r) { return r->enabled(); }));
}

TEST_F(PlayerTest, TheFirstFrameRegistersTheHeroAndFreezesHisRagdoll) {
    play(1);
    Player* p = hero();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->object().name(), "Hero");
    EXPECT_EQ(p->object().tag(), "Player");
    // These compare identities: the level manager and the camera must point at this hero's own
    // parts, not at equal ones.
    EXPECT_EQ(lm().myCharacter.get(), p->myCharacter.get());
    EXPECT_EQ(lm().player.get(), p->targetCenter.get());
    EXPECT_EQ(lm().checkPoint.get(), e.find("StartPoint"));
    EXPECT_EQ(e.findFirst<gameplay::SimpleCameraController>()->target.get(), p->targetCamera.get());
    EXPECT_EQ(p->myCharacter->maxJumpCount(), 1);  // no double jump picked up yet
    EXPECT_NEAR(p->targetCamera->transform().localPosition().y, gameplay::LevelFraming::kAimAbove, 1e-6);
    ASSERT_NE(p->ragdollPlayer.get(), nullptr);
    EXPECT_TRUE(p->ragdollPlayer->transform().isChildOf(p->transform()));
    EXPECT_GE(p->rigChill.size(), 5u);
    EXPECT_GE(p->allCollider.size(), 6u);
    // While he lives, the limb bodies must neither fall nor move by themselves; they are carried
    // along as children of the hero.
    for (auto& b : p->rigChill) {
        EXPECT_FALSE(b->useGravity());
        EXPECT_EQ(b->constraints(), engine::FreezeAll);
    }
    for (auto& c : p->allCollider) EXPECT_FALSE(c->enabled());
    // The hero stands on the floor; his limbs stay with him while he walks.
    p->myCharacter->setMovementInput({1, 0});
    e.run(1.0);
    EXPECT_TRUE(p->myCharacter->isGrounded());
    // find() may give null, so the result is tested before object() is called; a missing head then
    // fails the assertion below instead of crashing.
    engine::Object* head = p->ragdollPlayer->transform().find("Head")
                               ? &p->ragdollPlayer->transform().find("Head")->object()
                               : nullptr;
    ASSERT_NE(head, nullptr);
    // The head follows within 0.3 after a second of walking, which frozen bodies left behind in
    // the world would not.
    EXPECT_NEAR(head->transform().position().x, p->transform().position().x, 0.3f);
    EXPECT_NEAR(head->transform().position().y, p->transform().position().y + 0.57f, 0.15f);

    // Saved before play(), because the new hero takes his jump count from it.
    gd().SetDoubleJump(true);
    play(60);
    EXPECT_EQ(hero()->myCharacter->maxJumpCount(), 2);
    EXPECT_NEAR(hero()->targetCamera->transform().localPosition().y, gameplay::LevelFraming::kAimAbove + 1.0f,
                1e-6)
        << "the last boss is framed a unit higher";
}

TEST_F(PlayerTest, ThreeSpikeTouchesCountDownAndTheThirdKills) {
    play(1);
    Player* p = hero();
    Toucher spike(e.scenes().active(), "Spike");
    const float x0 = p->transform().position().x;
    spike.touch(e, *p);  // the spike is on his right: he is thrown to the left
    EXPECT_LT(p->transform().position().x, x0 - 0.2f);
    for (int i = 0; i < 2; ++i) {
        // A touch during the blinking would not count, so each of the two waits it out. With the
        // touch above, that makes three.
        e.run(Player::kHurtSeconds);  // each after the blinking of the one before
        spike.touch(e, *p);
    }
    EXPECT_EQ(hearts, (std::vector<int>{3, 2, 1, 0})) << "the new hero shows his hearts, then each touch";
    EXPECT_TRUE(p->isDeath);
    // Dead: the model is a loose ragdoll that falls, the hero's body and controller stop.
    engine::Object* root = p->ragdollPlayer.get();
    ASSERT_NE(root, nullptr);
    // Cut loose from the hero, whose own body is frozen from now on; as a child it would still
    // hang on him.
    EXPECT_EQ(root->transform().parent(), nullptr);
    EXPECT_FALSE(p->myCharacter->enabled());
    EXPECT_EQ(p->rig->constraints(), engine::FreezeAll);
    for (auto& b : p->rigChill) EXPECT_TRUE(b->useGravity());
    for (auto& c : p->allCollider) EXPECT_TRUE(c->enabled());
    EXPECT_EQ(e.findFirst<gameplay::SimpleCameraController>()->target.get(),
              nullptr);  // the camera holds still
    const float y0 = root->transform().position().y;
    e.run(0.2);
    // More than 1 unit in 0.2 seconds means an average of over 5 units a second upwards, so this
    // is a throw and not a slow drift.
    EXPECT_GT(root->transform().position().y, y0 + 1.0f);  // thrown up and back
    EXPECT_LT(root->transform().position().x, p->transform().position().x - 1.0f);
    // Further touches of the dead hero change nothing.
    spike.touch(e, *p);
    p->Death(3);
    // Still the four entries 3, 2, 1, 0: neither a touch nor a direct Death() reports hearts a
    // second time.
    EXPECT_EQ(hearts.size(), 4u);
}

TEST_F(PlayerTest, TheKnockBackThrowsHimUpAndAwayNeverDownIntoTheHazard) {
    struct Case {
        const char* what;
        glm::vec3 offset;  ///< of the hazard's centre from his feet
        // vx points away from the hazard's centre: an offset of -0.3 gives +8, one of 0.3 gives
        // -8. Hazards with their centre below his feet use the throw-up speed, those at body
        // height the knock-up speed.
        float vx, vy;
    } cases[] = {
        {"spikes under his feet, their middle on his left", {-0.3f, -0.1f, 0}, 8.0f, Player::kThrowUpSpeed},
        {"spikes under his feet, their middle on his right", {0.3f, -0.1f, 0}, -8.0f, Player::kThrowUpSpeed},
        {"a hazard on his right", {0.4f, 0.5f, 0}, -8.0f, Player::kKnockUpSpeed},
        {"a hazard on his left", {-0.4f, 0.5f, 0}, 8.0f, Player::kKnockUpSpeed},
    };
    for (const Case& c : cases) {
        play(1);
        Player* p = hero();
        e.run(0.3);
        engine::Object& spike = e.scenes().active().createObject("Spike");
        spike.setTag("Spike");
        spike.transform().setPosition(p->transform().position() + c.offset);
        // The box is 0.4 high. Centred 0.1 below his feet, it reaches from 0.3 below them to 0.1
        // above, just enough to touch him.
        spike.addComponent<engine::BoxCollider>(glm::vec3(0.6f, 0.4f, 1.0f)).setTrigger(true);
        e.frame();
        // The speed is read this soon after the contact because gravity and braking would carry it
        // out of the tolerance of 1.
        e.frame();
        ASSERT_EQ(p->heart, 2) << c.what;
        const glm::vec3 v = p->myCharacter->velocity();
        EXPECT_NEAR(v.x, c.vx, 1.0f) << c.what;
        EXPECT_NEAR(v.y, c.vy, 1.0f) << c.what;
        // Expected although he is moving upwards: the controller must have let go of the ground,
        // or the throw would be lost.
        EXPECT_TRUE(p->myCharacter->isFalling()) << c.what;
    }
}

TEST_F(PlayerTest, WithFewerFlashesHeBlinksTwiceASecond) {
    for (bool gentle : {false, true}) {
        auto* settings = e.system<adapters::Settings>();
        // The first round adds the settings and the second finds them again, since the engine is
        // the same for both.
        if (!settings) settings = &e.addSystem<adapters::Settings>();
        settings->setFewerFlashes(gentle);
        play(1);
        Player* p = hero();
        e.run(0.3);
        Toucher spike(e.scenes().active(), "Spike");
        spike.touch(e, *p);
        ASSERT_TRUE(p->IsHurt());
        int changes = 0;
        bool shown = drawn(*p) > 0;
        // 60 frames are about one second. Two blinks a second make about 4 changes, so 5 leaves
        // room for where the count starts; six blinks make about 12, well over the 9 asked for.
        for (int i = 0; i < 60; ++i) {
            e.frame();
            const bool now = drawn(*p) > 0;
            changes += now != shown;
            shown = now;
        }
        // A change is half a blink; gentle is 2 blinks a second, the usual about six.
        if (gentle)
            EXPECT_LE(changes, 5);
        else
            EXPECT_GE(changes, 9);
    }
}

TEST_F(PlayerTest, AHitLeavesHimBlinkingAndUnhurtAndStillTouchingItBitesAgain) {
    play(1);
    Player* p = hero();
    e.run(0.3);
    // Counted before the first hit, this is the measure of a whole hero for the checks below.
    const int parts = drawn(*p);
    ASSERT_GT(parts, 5);
    std::vector<engine::Renderer*> found;
    p->object().getComponentsInChildren(found);
    // Collected while the model still hangs under the hero. At death the ragdoll is detached and
    // drawn() would no longer find it, so these references follow the renderers.
    std::vector<engine::WeakRef<engine::Renderer>> model(found.begin(), found.end());
    Toucher spike(e.scenes().active(), "Spike");
    spike.touch(e, *p);
    EXPECT_EQ(p->heart, 2);
    EXPECT_TRUE(p->IsHurt());
    // He blinks: some frames he is gone, others whole.
    int hidden = 0, whole = 0;
    for (int i = 0; i < 30; ++i) {
        e.frame();
        const int n = drawn(*p);
        // All parts or none: any number in between would mean that parts of the model blink on
        // their own.
        EXPECT_TRUE(n == 0 || n == parts) << n;
        (n == 0 ? hidden : whole) += 1;
    }
    EXPECT_GT(hidden, 5);
    EXPECT_GT(whole, 5);
    // An enemy beside the spike, to show that the blinking protects from both kinds of harm.
    Toucher bee(e.scenes().active(), "Enemies", 1);
    spike.touch(e, *p);
    bee.touch(e, *p);
    EXPECT_EQ(p->heart, 2) << "nothing hurts him while he blinks";
    e.run(Player::kHurtSeconds);
    EXPECT_FALSE(p->IsHurt());
    EXPECT_EQ(drawn(*p), parts);

    // Spikes he is still standing in when the blinking ends bite again, once per blinking.
    engine::Object& bed = e.scenes().active().createObject("Spike");
    bed.setTag("Spike");
    bed.transform().setPosition(p->transform().position());
    // 20 units wide, so the knock-back cannot carry him out of it; the second bite must come from
    // still being inside, not from a new entry.
    bed.addComponent<engine::BoxCollider>(glm::vec3(20.0f, 1.0f, 1.0f)).setTrigger(true);
    e.frame();
    e.frame();
    EXPECT_EQ(p->heart, 1);
    // Ninety percent of the blinking passes without a bite; the next twenty percent crosses its
    // end, and exactly one more heart goes.
    e.run(Player::kHurtSeconds * 0.9);
    EXPECT_EQ(p->heart, 1);
    e.run(Player::kHurtSeconds * 0.2);
    EXPECT_EQ(p->heart, 0);
    EXPECT_TRUE(p->isDeath);
    // Blinking switches renderers off, so a death in the middle of it must switch them on again.
    for (const auto& r : model) EXPECT_TRUE(r && r->enabled()) << "the ragdoll is shown whole";
}

TEST_F(PlayerTest, TheSpiritHoversBesideHisHeadBehindHimAndNeverOverHisFace) {
    gd().SetCurrentLevel(5);  // the spirit is given
    play(4);
    Player* p = hero();
    engine::Object& spiritObj = gameplay::buildSpirit(e.scenes().active(), p->targetSpirits.get());
    auto* spirit = spiritObj.getComponent<gameplay::Spirits>();
    spirit->cantInsSpirit = true;  // no model needed
    ASSERT_TRUE(spirit->enabled());
    engine::CharacterMotor* motor = p->myCharacter.get();
    // Starts higher than the spirit is expected to hover, so the first frame over him replaces it.
    float lowestOverHim = 10.0f;
    auto watch = [&](double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            e.frame();
            const glm::vec3 d = spirit->transform().position() - p->transform().position();
            // Only frames within 0.45 of him sideways count as being over him; beside him the
            // spirit may sink lower.
            if (std::abs(d.x) < 0.45f) lowestOverHim = std::min(lowestOverHim, d.y);
        }
    };
    // Multiplying by the facing makes behind negative on both sides: looking left with the spirit
    // at +0.6 gives -0.6, which lies within -1.1 and -0.2.
    auto settledBehind = [&](int facing, const char* what) {
        const glm::vec3 d = spirit->transform().position() - p->transform().position();
        EXPECT_LT(d.x * static_cast<float>(facing), -0.2f) << what << ": behind him";
        EXPECT_GT(d.x * static_cast<float>(facing), -1.1f) << what << ": beside him";
        EXPECT_GT(d.y, 1.0f) << what << ": above his shoulder";
        EXPECT_LT(d.y, 1.8f) << what;
    };
    watch(2.0);
    settledBehind(1, "looking right");
    lowestOverHim = 10.0f;  // from here on: it came from wherever it was made
    // Turns standing, running and back again: the spirit swings over his head to his back.
    const struct {
        float input;
        double seconds;
    } moves[] = {{-1, 0.15}, {0, 2.0}, {1, 1.0}, {-1, 1.0}, {1, 0.3}, {0, 2.0}, {-1, 0.1}, {0, 2.0}};
    for (const auto& m : moves) {
        motor->setMovementInput({m.input, 0});
        watch(m.seconds);
    }
    settledBehind(-1, "looking left");
    EXPECT_GE(lowestOverHim, 1.05f) << "over him only above his head";

    // A cliff right behind him: the spirit keeps out of it, above his head.
    const float face = p->transform().position().x + 0.5f;
    engine::Object& cliff = e.scenes().active().createObject("Cliff");
    cliff.setLayer(gameplay::Layers::Ground);
    // The cliff is 2 wide and 4 high. Centred at face + 1 and height 2, its near side lies exactly
    // at face and it covers heights 0 to 4.
    cliff.transform().setPosition({face + 1.0f, 2.0f, 0});
    cliff.addComponent<engine::BoxCollider>(glm::vec3(2.0f, 4.0f, 1.0f));
    watch(2.0);
    EXPECT_LT(spirit->transform().position().x, face - 0.25f);
    // The lowest height was not reset before the cliff, so this covers the turns and the squeeze
    // together.
    EXPECT_GE(lowestOverHim, 1.05f);
}

TEST_F(PlayerTest, AnEnemyCostsItsDameAndAHeavyHitKillsAtOnce) {
    play(1);
    Player* p = hero();
    // A damage of 5 is more than the 3 hearts he has.
    Toucher bee(e.scenes().active(), "Enemies", 5);
    bee.touch(e, *p);
    // 3 - 5 = -2 is reported as it is, not raised to 0, so listeners must cope with a negative
    // count.
    EXPECT_EQ(hearts, (std::vector<int>{3, -2}));
    EXPECT_TRUE(p->isDeath);
}

TEST_F(PlayerTest, TheModelIsTheTrialSkinOnlyWhenOneIsOnTrial) {
    struct Case {
        // Both 0 and -1 mean that nothing is on trial and the worn skin shows; 3 and 20 are real
        // trials and win over it.
        int trySkin, worn, expected;
    } cases[] = {{0, 9, 9}, {-1, 12, 12}, {3, 9, 3}, {20, 1, 20}};
    for (const Case& c : cases) {
        // Both values are saved before play(), as the model is built with the hero.
        gd().SetTrySkin(c.trySkin);
        gd().SetSkinSellect(c.worn);
        play(2);
        Player* p = hero();
        ASSERT_NE(p, nullptr);
        const data::SkinInform* entry = gameplay::SkinModel::entry(c.expected);
        // Checked first because the palette lookup below reads the entry's material.
        ASSERT_NE(entry, nullptr);
        const auto& meshes = gameplay::SkinModel::meshes(
            c.expected, gameplay::SkinModel::paletteOf(c.expected, entry->material));
        auto* head =
            p->ragdollPlayer->transform().find("Head")->object().getComponent<engine::MeshRenderer>();
        // The head mesh stands for the whole model here.
        EXPECT_EQ(head->mesh, meshes.head) << "trial " << c.trySkin << ", worn " << c.worn;
    }
}

TEST_F(PlayerTest, HoldingABoxSlowsTheHeroAndAJumpLetsGo) {
    play(1);
    Player* p = hero();
    e.run(0.3);
    engine::Object& box = e.scenes().active().createObject("Box");
    box.setTag("Box");
    // The solid box is 1 wide, so its near side is 0.4 away from him. The reach trigger below is
    // 1.8 wide around the same centre and its near side comes to 0.0, so he is in reach without
    // being pushed by the box.
    box.transform().setPosition(p->transform().position() + glm::vec3(0.9f, 0.5f, 0));
    auto& body = box.addComponent<engine::RigidBody>();
    box.addComponent<engine::BoxCollider>(glm::vec3(1, 1, 1));
    // A child of the box, so the reach moves along when the box is pulled.
    engine::Object& hand = e.scenes().active().createObject("reach", &box);
    hand.setTag("Box");
    hand.addComponent<engine::BoxCollider>(glm::vec3(1.8f, 1.0f, 1.0f)).setTrigger(true);
    e.run(0.3);
    auto* anim = p->characterAnim.get();
    ASSERT_TRUE(anim->isBox);
    // He touches the reach trigger, but what he takes hold of must be the box itself.
    EXPECT_EQ(anim->boxObj.get(), &box);
    lm().pullBox = true;
    e.run(0.2);
    EXPECT_TRUE(anim->isPullBox);
    EXPECT_TRUE(anim->pullAction);
    EXPECT_FLOAT_EQ(p->myCharacter->walkSpeed(), gameplay::CharacterAnimation::kPullSpeed);
    // While held, the box is moved with the hero and not by forces; letting go has to undo this,
    // or it would hang where it was left.
    EXPECT_TRUE(body.isKinematic());
    EXPECT_FLOAT_EQ(anim->anim->getFloat("ActionValue"), 1.0f);
    // pullBox is still true at this point, so it is the jump itself that has to end the hold.
    p->myCharacter->jump();
    e.run(0.1);
    EXPECT_FALSE(anim->isPullBox);
    EXPECT_FALSE(anim->pullAction);
    // Back to the stored normal speed; a hold that ended without this would leave him slow.
    EXPECT_FLOAT_EQ(p->myCharacter->walkSpeed(), anim->speedPlayer);
    EXPECT_FALSE(body.isKinematic());
    // A box that stayed his child would go on moving with him.
    EXPECT_FALSE(box.transform().isChildOf(p->transform()));
}

}  // namespace

namespace {

TEST_F(PlayerTest, AttackCollidersOfTheModelAreOnOnlyWhileHeLives) {
    play(1);
    Player* p = hero();
    engine::Scene& s = e.scenes().active();
    std::vector<engine::Collider*> marked;
    for (const char* tag : {"Weapon", "CheckAttack"}) {
        engine::Object& o = s.createObject(tag, p->ragdollPlayer.get());
        o.setTag(tag);
        auto& c = o.addComponent<engine::BoxCollider>(glm::vec3(0.3f));
        c.setTrigger(true);
        // Put into the hero's own list by hand, since DoRagdoll() has to see these two next to the
        // model's body colliders.
        p->allCollider.emplace_back(&c);
        marked.push_back(&c);
    }
    // The last step goes back to alive, so the switch is tested in both directions and not just
    // from the starting state.
    for (bool ragdoll : {false, true, false}) {
        p->DoRagdoll(ragdoll);
        for (auto& ref : p->allCollider) {
            const bool isMarked = std::find(marked.begin(), marked.end(), ref.get()) != marked.end();
            // The two groups are opposites: body colliders are on only for a ragdoll, attack
            // colliders only while he lives, so a dead hero cannot strike anything.
            EXPECT_EQ(ref->enabled(), isMarked ? !ragdoll : ragdoll)
                << ref->object().name() << (ragdoll ? " as a ragdoll" : " alive");
        }
    }
}

}  // namespace
