// SPDX-License-Identifier: MIT
#include "gameplay/hero_anim/hero_animator.h"

#include <gtest/gtest.h>

#include "tests/engine/animation/animator_fixture.h"

using namespace engine;
using animtest::AnimatorFixture;

namespace {

// Plays the hero's real animation controller on a bare figure of named, empty parts and checks the
// states it reaches and how the parts move. Setup builds the model with its rest offsets, adds the
// animator and runs one frame, which binds the parts and enters Idle. The tests then set the same
// kind of parameters a game would and step time by hand. A part whose name did not match the data
// would show up as a log line, and the first test fails on any line at all.
struct HeroAnimatorTest : AnimatorFixture {
    Animator* anim = nullptr;
    Object* model = nullptr;
    Object* legL = nullptr;
    Object* body = nullptr;
    // The whole model has to stand before the frame at the end, because the animator looks up its
    // parts and takes their rest poses when it first plays.
    void SetUp() override {
        AnimatorFixture::SetUp();
        Object& hero = make("hero");
        model = &make("Model", &hero);
        body = &make("Body", model);
        body->transform().setLocalPosition({0, 0.45f, 0});
        make("Head", model).transform().setLocalPosition({0, 0.9f, 0});
        make("ArmL", model).transform().setLocalPosition({0.25f, 0.6f, 0});
        make("ArmR", model).transform().setLocalPosition({-0.25f, 0.6f, 0});
        legL = &make("LegL", model);
        legL->transform().setLocalPosition({0.1f, 0.3f, 0});
        make("LegR", model).transform().setLocalPosition({-0.1f, 0.3f, 0});
        anim = &hero.addComponent<Animator>(gameplay::heroAnimator());
        engine.frame();
    }
};

TEST_F(HeroAnimatorTest, TheDataIsCompleteAndBindsEveryPart) {
    // The log was cleared at the start of setup, so whatever is in it now came from building this
    // figure or from its first frame.
    const auto lines = Log::lines();
    for (const auto& l : lines) ADD_FAILURE() << Log::levelName(l.level) << ": " << l.text;
    EXPECT_EQ(anim->currentState(), "Idle");
    for (const char* p :
         {"speed", "jump", "doubleJump", "isFalling", "push", "ActionValue", "Death", "Spawn"})
        EXPECT_TRUE(anim->hasParameter(p)) << p;
}

TEST_F(HeroAnimatorTest, AJumpWithAFlipThenAFallAndALanding) {
    // The steps run in order on one animator and parameters keep their values between them, so
    // each row depends on all rows before it.
    struct Step {
        void (*set)(Animator&);
        double seconds;
        const char* state;
    } steps[] = {
        {[](Animator& a) { a.setFloat("speed", 1.0f); }, 0.1, "Run"},
        {[](Animator& a) { a.setBool("jump", true); }, 0.1, "Jump"},
        {[](Animator& a) { a.setBool("doubleJump", true); }, 0.1, "DoubleJump"},
        {[](Animator& a) { a.setBool("isFalling", true); }, 0.5, "DoubleFall"},  // the flip plays out first
        {[](Animator&) {}, 0.5, "DoubleFall"},                                   // and does not flip again
        {[](Animator& a) {
             // Everything from the jump is lowered together, as on a landing; with no speed left
             // the hero settles in Idle.
             a.setBool("isFalling", false);
             a.setBool("jump", false);
             a.setBool("doubleJump", false);
             a.setFloat("speed", 0.0f);
         },
         0.1, "Idle"},
        {[](Animator& a) { a.setBool("push", true); }, 0.1, "Push"},
        {[](Animator& a) { a.setFloat("ActionValue", 1.0f); }, 0.1, "Pull"},
        {[](Animator& a) {
             a.setBool("push", false);
             a.setFloat("ActionValue", 0.0f);
             // Stays raised through the Death and Spawn steps, so both triggers are shown to win
             // over the fall; the last step lowers it.
             a.setBool("isFalling", true);
         },
         0.1, "Fall"},
        {[](Animator& a) { a.setTrigger("Death"); }, 0.1, "Death"},
        {[](Animator& a) { a.setTrigger("Spawn"); }, 0.1, "Spawn"},
        {[](Animator& a) { a.setBool("isFalling", false); }, 0.5, "Idle"},
    };
    int i = 0;
    for (const Step& s : steps) {
        s.set(*anim);
        seconds(s.seconds);
        EXPECT_EQ(anim->currentState(), s.state) << "step " << i;
        ++i;
    }
}

TEST_F(HeroAnimatorTest, RunSwingsTheLegsAndTheFlipTurnsTheWholeFigure) {
    anim->setFloat("speed", 1.0f);
    float lowest = 0.0f, highest = 0.0f;
    // One second of running; the lowest and highest angle of one leg are kept, and both must pass
    // 25 degrees, so it swings forwards and back.
    for (int f = 0; f < 60; ++f) {
        engine.frame();
        float x = legL->transform().localEulerAngles().x;
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
    }
    EXPECT_LT(lowest, -25.0f);
    EXPECT_GT(highest, 25.0f);
    anim->setBool("jump", true);
    // Set together with the jump, so the flip begins within the two frames below.
    anim->setBool("doubleJump", true);
    frames(2);
    ASSERT_EQ(anim->currentState(), "DoubleJump");
    // Halfway through the flip the figure is upside down, its middle where it was.
    seconds(0.225 - 1.0 / 60.0);
    // An upright figure has 1 here and a fully inverted one -1.
    EXPECT_LT(model->transform().up().y, -0.8f);
    const glm::vec3 middle = model->transform().transformPoint({0, 0.45f, 0});
    // A turn about the model's origin at the feet would carry this point to about -0.45, so the
    // clip also has to shift the model while it turns.
    EXPECT_NEAR(middle.y, 0.45f, 0.06f);
    EXPECT_NEAR(middle.z, 0.0f, 0.06f);
    // Only the model turns; the body goes along as its child with its own offset untouched.
    EXPECT_EQ(body->transform().localPosition(), glm::vec3(0, 0.45f, 0));  // parts keep their rest offsets
}

}  // namespace
