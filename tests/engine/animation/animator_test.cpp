// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/animation/animation_event_receiver.h"
#include "tests/engine/animation/animator_fixture.h"

using namespace engine;
using animtest::AnimatorFixture;
using Op = Condition::Op;

namespace {

// Checks the animator against small controllers built in code: how conditions and exit times
// choose the state, how clips, blends and speed move a part, and how events reach their
// operations. AnimatorTest gives its tests an animated object with a child at "Rig/Part"; they set
// parameters, step whole frames, then read the state's name or the part's position. The first
// frame binds the parts and starts state A, so a test usually runs one before it changes a
// parameter. The plain clip and controller tests need no engine.
constexpr float kTol = 1e-3f;

/// A tiny controller: "A" loops 1 s moving the part along x from 0 to 1 and back, "B" plays
/// 0.5 s once moving it to y = 2, "C" holds the rest pose, "Hit" plays 0.25 s once.
std::shared_ptr<const AnimatorController> makeController() {
    AnimatorController c;
    // Parameters and states go in before the transitions that name them: a transition to an
    // unknown state is left out, and a condition on an unknown parameter never holds.
    c.addParameter("b", ParameterType::Bool);
    c.addParameter("f", ParameterType::Float);
    c.addParameter("i", ParameterType::Int);
    c.addParameter("t", ParameterType::Trigger);
    c.addParameter("Hit", ParameterType::Trigger);
    AnimationClip a("A", 1.0f, true);
    a.track("Rig/Part", Channel::Position, {{0.0f, {0, 0, 0}}, {0.5f, {1, 0, 0}}, {1.0f, {0, 0, 0}}},
            Interpolation::Linear);
    a.event(0.25f, "quarter");
    AnimationClip b("B", 0.5f, false);
    b.track("Rig/Part", Channel::Position, {{0.0f, {0, 0, 0}}, {0.5f, {0, 2, 0}}}, Interpolation::Linear);
    // Sits at time 0, so it fires on the first step inside B and not on the frame that switches to
    // it.
    b.event(0.0f, "enterB");
    AnimationClip hit("Hit", 0.25f, false);
    hit.track("Rig/Part", Channel::Rotation, {{0.0f, {0, 0, 0}}, {0.25f, {0, 0, 90}}}, Interpolation::Linear);
    c.addState("A", std::move(a));
    c.addState("B", std::move(b));
    c.addEmptyState("C");
    c.addState("Hit", std::move(hit));
    // A blend of 0 switches within one frame, so the tests can read the new state right after a
    // single step.
    c.addTransition("A", "B").when("b").blend(0.0f);
    c.addTransition("A", "B").when("t").blend(0.0f);
    c.addTransition("A", "C").when("f", Op::Greater, 0.5f).blend(0.0f);
    c.addTransition("A", "C").when("i", Op::Equals, 2.0f).blend(0.0f);
    // Exit time is a fraction of the clip, so 1.0 means B leaves for A once its 0.5 s have played.
    c.addTransition("B", "A").exitTime(1.0f).blend(0.0f);
    // Both conditions must hold. With f alone, an i of 2 would send the animator from A to C and
    // straight back again.
    c.addTransition("C", "A").when("f", Op::Less, 0.5f).when("i", Op::NotEquals, 2.0f).blend(0.0f);
    // Can be taken from whichever state is current.
    c.addAnyTransition("Hit").when("Hit").blend(0.0f);
    c.addTransition("Hit", "A").exitTime(1.0f).blend(0.0f);
    return std::make_shared<const AnimatorController>(std::move(c));
}

// Builds root / Rig / Part with the animator on root, matching the "Rig/Part" path of the clips,
// which is looked up below the animator's own object.
struct AnimatorTest : AnimatorFixture {
    Object* root = nullptr;
    Object* part = nullptr;
    Animator* animator = nullptr;
    void SetUp() override {
        AnimatorFixture::SetUp();
        root = &make("root");
        animator = &root->addComponent<Animator>(makeController());
        Object& rig = make("Rig", root);  // the model is built after the animator: parts bind on first play
        part = &make("Part", &rig);
    }
    glm::vec3 pos() const { return part->transform().localPosition(); }
};

TEST_F(AnimatorTest, TransitionsFollowTheirConditions) {
    struct Case {
        // Lambdas without captures convert to plain function pointers, so each case is one row of
        // setter and expected state.
        void (*set)(Animator&);
        const char* expected;
    } cases[] = {
        {[](Animator& a) { a.setBool("b", true); }, "B"},
        {[](Animator& a) { a.setTrigger("t"); }, "B"},
        {[](Animator& a) { a.setTrigger("b"); }, "B"},  // a bool takes a trigger
        {[](Animator& a) { a.setFloat("f", 0.6f); }, "C"},
        {[](Animator& a) { a.setFloat("f", 0.5f); }, "A"},  // not greater
        {[](Animator& a) { a.setInteger("i", 2); }, "C"},
        {[](Animator& a) { a.setFloat("i", 1.8f); }, "C"},  // an int rounds
        {[](Animator& a) { a.setInteger("i", 3); }, "A"},
        {[](Animator& a) { a.setTrigger("Hit"); }, "Hit"},
    };
    for (const Case& c : cases) {
        // A new controller puts the animator back into A with fresh parameters, so no case sees
        // what an earlier one has set.
        animator->setController(makeController());
        engine.frame();
        ASSERT_EQ(animator->currentState(), "A");
        c.set(*animator);
        engine.frame();
        EXPECT_EQ(animator->currentState(), c.expected) << c.expected;
    }
}

TEST_F(AnimatorTest, TriggersAreUsedUpByTheTransitionTheyFire) {
    engine.frame();
    animator->setTrigger("t");
    engine.frame();
    EXPECT_EQ(animator->currentState(), "B");
    // A trigger reads as a bool: true while it waits, false once a transition has used it.
    EXPECT_FALSE(animator->getBool("t"));
    // A trigger no transition of the current state uses waits for one that does.
    animator->setFloat("f", 1.0f);
    seconds(0.6);  // B ends, back to A, then on to C
    EXPECT_EQ(animator->currentState(), "C");
    animator->setTrigger("t");
    // C's own way out looks at f and i only, so t has to stay set however long C lasts.
    seconds(0.5);
    EXPECT_EQ(animator->currentState(), "C");
    EXPECT_TRUE(animator->getBool("t"));
    // With f below 0.5 and i still not 2, both conditions of the way out of C hold.
    animator->setFloat("f", 0.0f);
    frames(2);  // C → A, then A → B on the waiting trigger
    EXPECT_EQ(animator->currentState(), "B");
    EXPECT_FALSE(animator->getBool("t"));
}

TEST_F(AnimatorTest, ExitTimeWaitsForTheClipToPlayOut) {
    engine.frame();
    animator->setBool("b", true);
    engine.frame();
    // Lowered at once, otherwise A would go to B again as soon as B had ended.
    animator->setBool("b", false);
    seconds(0.25);
    EXPECT_EQ(animator->currentState(), "B");
    // B climbs to y = 2 in 0.5 s, so halfway through it stands at 1.
    EXPECT_NEAR(pos().y, 1.0f, 0.05f);
    seconds(0.25);
    EXPECT_EQ(animator->currentState(), "A");
}

TEST_F(AnimatorTest, AnyStateTransitionDoesNotRestartItsOwnStateUnlessAllowed) {
    engine.frame();
    animator->setTrigger("Hit");
    engine.frame();
    // Hit lasts 0.25 s, so after 0.1 s it is still playing at about 0.4 of its length.
    seconds(0.1);
    const float before = animator->normalizedTime();
    animator->setTrigger("Hit");
    engine.frame();
    EXPECT_EQ(animator->currentState(), "Hit");
    // A restart would have thrown the time back towards 0, below the value noted before the second
    // trigger.
    EXPECT_GT(animator->normalizedTime(), before);  // not restarted
}

TEST_F(AnimatorTest, ClipsMovePartsByKeysLoopingOrOnce) {
    engine.frame();  // binds, plays A from 0
    seconds(0.25);
    // A moves 2 units a second on its way out: 0.5 after a quarter second, plus one frame's worth,
    // because the binding frame is followed by 15 more.
    EXPECT_NEAR(pos().x, 0.5f + 1.0f / 60.0f * 2.0f, 0.05f);
    seconds(1.0);  // loops: 1.25 s + a frame into A
    EXPECT_NEAR(pos().x, 0.5f, 0.05f);
    animator->play("Hit");
    seconds(1.0 / 6.0);  // 10 frames: 10/60 of 0.25 s
    // 10/60 s is two thirds of the 0.25 s clip, and two thirds of 90 degrees is 60.
    EXPECT_NEAR(part->transform().localEulerAngles().z, 60.0f, 1.0f);
    EXPECT_EQ(pos(), glm::vec3(0.0f));  // channels the clip does not drive return to rest
}

TEST_F(AnimatorTest, BlendMovesFromThePoseAtTheSwitch) {
    AnimatorController c;
    c.addParameter("go", ParameterType::Bool);
    AnimationClip low("Low", 1.0f, true), high("High", 1.0f, true);
    // Each clip has a single key and so holds one pose; whatever movement is seen comes from the
    // blend.
    low.track("Rig/Part", Channel::Position, {{0.0f, {0, 0, 0}}});
    high.track("Rig/Part", Channel::Position, {{0.0f, {0, 10, 0}}});
    c.addState("Low", std::move(low));
    c.addState("High", std::move(high));
    c.addTransition("Low", "High").when("go").blend(0.5f);
    animator->setController(std::make_shared<const AnimatorController>(std::move(c)));
    engine.frame();
    animator->setBool("go", true);
    engine.frame();
    EXPECT_TRUE(animator->isInTransition());
    seconds(0.25);
    // Halfway through the 0.5 s blend the part is between 0 and 10; the wide range does not tie
    // the test to the exact shape of the blend curve.
    EXPECT_GT(pos().y, 3.0f);
    EXPECT_LT(pos().y, 7.0f);
    seconds(0.3);
    EXPECT_FALSE(animator->isInTransition());
    // Exact on purpose: once the blend is over nothing of the old pose may remain.
    EXPECT_EQ(pos().y, 10.0f);
}

TEST_F(AnimatorTest, EventsCallTheirOperationEachTimePlaybackPassesThem) {
    struct Listener : Component {
        int calls = 0;
        void onQuarter() { ++calls; }
    };
    // The listener sits on a separate object, so it can be destroyed while the animator plays on.
    Object& other = make("listener");
    Listener& listener = other.addComponent<Listener>();
    int entered = 0;
    animator->bindEvent("quarter", listener, &Listener::onQuarter);
    animator->bindEvent("enterB", [&] { ++entered; });
    seconds(2.5);  // 0.25, 1.25, 2.25
    EXPECT_EQ(listener.calls, 3);
    animator->setBool("b", true);
    engine.frame();
    // Lowered so that B plays once only; a second visit would pass its event again.
    animator->setBool("b", false);
    EXPECT_EQ(entered, 0);
    engine.frame();  // the state's first step passes its time-0 event
    EXPECT_EQ(entered, 1);
    seconds(0.45);
    EXPECT_EQ(entered, 1);  // a once clip passes it once
    seconds(0.5);           // back in A, past its quarter again
    EXPECT_EQ(listener.calls, 4);
    other.destroy();
    // A is about 0.45 s into its loop here, so 1.5 s more pass the quarter mark at 1.25 s again; a
    // call would make the count 5.
    seconds(1.5);  // the destroyed listener is skipped
    EXPECT_EQ(listener.calls, 4);
}

TEST_F(AnimatorTest, UnboundEventsGoToReceiversOnTheObject) {
    struct Sound : Component, AnimationEventReceiver {
        int played = 0;
        // Returning true claims the event; false leaves it to another receiver.
        bool onAnimationEvent(std::string_view op) override {
            if (op != "quarter") return false;
            ++played;
            return true;
        }
    };
    struct Deaf : Component, AnimationEventReceiver {
        bool onAnimationEvent(std::string_view) override { return false; }
    };
    // Deaf refuses every event, which must not keep Sound on the same object from getting it.
    root->addComponent<Deaf>();
    Sound& sound = root->addComponent<Sound>();
    seconds(1.5);
    // The loop passes its quarter at 0.25 and 1.25 s.
    EXPECT_EQ(sound.played, 2);
    int bound = 0;
    animator->bindEvent("quarter", [&] { ++bound; });  // a bound operation comes first
    seconds(1.0);
    // The pass at 2.25 s went to the bound operation, so the receiver was not asked.
    EXPECT_EQ(sound.played, 2);
    EXPECT_EQ(bound, 1);
}

TEST_F(AnimatorTest, AnUnboundEventAndUnknownNamesAreLoggedOnceAndIgnored) {
    // Three rounds of the same mistakes, so that a count of 1 below proves the repeats stay
    // silent.
    for (int i = 0; i < 3; ++i) {
        animator->setBool("Spawn", true);
        animator->setFloat("speed", 2.0f);
        EXPECT_FALSE(animator->getBool("Spawn"));
        animator->play("Nowhere");
    }
    // Passes the unbound quarter event three times, again for a single warning.
    seconds(2.5);
    EXPECT_EQ(warnings("animator on \"root\": no parameter \"Spawn\" (setBool)"), 1);
    EXPECT_EQ(warnings("animator on \"root\": no parameter \"speed\" (setFloat)"), 1);
    EXPECT_EQ(warnings("animator on \"root\": no state \"Nowhere\""), 1);
    EXPECT_EQ(warnings("animator on \"root\": event \"quarter\" of clip \"A\" has no operation bound"), 1);
    EXPECT_EQ(animator->currentState(), "A");
}

TEST_F(AnimatorTest, MissingPartsAreLoggedOnceAndTheRestStillPlays) {
    // Has no Rig child at all, so the path of the clips cannot be found below it.
    Object& lone = make("lone");
    Animator& a = lone.addComponent<Animator>(makeController());
    seconds(0.5);
    EXPECT_EQ(warnings("animator on \"lone\": no part \"Rig/Part\" below it"), 1);
    // The state machine runs on although the clip has nothing to move.
    EXPECT_EQ(a.currentState(), "A");
}

TEST_F(AnimatorTest, DisabledAnimatorsHoldAndSpeedScalesTime) {
    seconds(0.25);
    animator->setEnabled(false);
    const glm::vec3 held = pos();
    seconds(0.5);
    EXPECT_EQ(pos(), held);
    // A disabled animator is no longer counted by the system, and enabling it brings it back.
    EXPECT_EQ(system.count(), 0);
    animator->setEnabled(true);
    animator->setSpeed(0.0f);
    seconds(0.5);
    EXPECT_EQ(pos(), held);
    animator->setSpeed(-1.0f);  // refused
    // The refused value leaves the previous speed of 0 in place.
    EXPECT_EQ(animator->speed(), 0.0f);
    animator->setSpeed(2.0f);
    // Starts A from 0 although it is already the current state; carrying on from the held quarter
    // second would put the part near 0.9 instead of 0.4.
    animator->play("A");
    frames(6);  // twice as fast: 0.2 s of the clip
    EXPECT_NEAR(pos().x, 0.4f, kTol);
}

TEST_F(AnimatorTest, UnscaledAnimatorsPlayWhileTheGameIsPaused) {
    engine.time().setTimeScale(0.0f);
    engine.frame();
    animator->play("B");
    seconds(0.5);
    // At time scale 0 the half second of frames brings no game time, so B stays on its first pose.
    EXPECT_EQ(pos().y, 0.0f);
    animator->setUnscaledTime(true);
    seconds(0.25);
    // Real frame time now counts: 0.25 s is half of B, which is y = 1.
    EXPECT_NEAR(pos().y, 1.0f, kTol);
}

TEST(AnimationClip, SmoothKeysPassThroughTheirValuesAndHoldAtTheEnds) {
    AnimationClip c("c", 0.0f, false);
    // The keys are given out of order and the length as 0, so both the sorting and the length
    // taken from the last key are tested.
    c.track("p", Channel::Position, {{1.0f, {2, 0, 0}}, {0.0f, {0, 0, 0}}, {2.0f, {0, 0, 0}}});
    const PartTrack& t = c.tracks().front();
    EXPECT_EQ(c.length(), 2.0f);  // from the last key; keys were sorted
    EXPECT_EQ(AnimationClip::sample(t, 1.0f).x, 2.0f);
    // Before the first key and after the last one the end values hold; the curve is not extended.
    EXPECT_EQ(AnimationClip::sample(t, -1.0f).x, 0.0f);
    EXPECT_EQ(AnimationClip::sample(t, 5.0f).x, 0.0f);
    const float mid = AnimationClip::sample(t, 0.5f).x;
    // A straight line would give 1.0 here; the range leaves room for the curve without letting it
    // overshoot the key value of 2.
    EXPECT_GT(mid, 0.5f);
    EXPECT_LT(mid, 2.0f);
    EXPECT_NEAR(AnimationClip::sample(t, 0.5f).x, AnimationClip::sample(t, 1.5f).x, kTol);  // symmetric
}

TEST_F(AnimatorFixture, KeysRelativeToRestFitPartsOfAnySize) {
    AnimatorController c;
    AnimationClip grow("Grow", 1.0f, false);
    // The last argument makes the keys relative to the part's rest pose: scale keys multiply it
    // and position keys are added to it.
    grow.track("Part", Channel::Scale, {{0.0f, {1, 1, 1}}, {1.0f, {2, 2, 2}}}, Interpolation::Linear, true);
    grow.track("Part", Channel::Position, {{0.0f, {0, 0, 0}}, {1.0f, {0, 1, 0}}}, Interpolation::Linear,
               true);
    c.addState("Grow", std::move(grow));
    auto shared = std::make_shared<const AnimatorController>(std::move(c));
    Object& small = make("small");
    Object& smallPart = make("Part", &small);
    smallPart.transform().setLocalScale(glm::vec3(0.5f));
    smallPart.transform().setLocalPosition({0, 3, 0});
    small.addComponent<Animator>(shared);
    // Slightly longer than the clip, which plays once and then holds its last pose.
    seconds(1.1);
    // A rest scale of 0.5 times the key's 2 is 1; below, the rest height of 3 plus 1 is 4.
    EXPECT_EQ(smallPart.transform().localScale(), glm::vec3(1.0f));
    EXPECT_EQ(smallPart.transform().localPosition(), glm::vec3(0, 4, 0));
}

TEST(AnimatorController, DataMistakesAreLoggedAndLeftOut) {
    Log::clearLines();
    AnimatorController c;
    c.addParameter("x", ParameterType::Bool);
    // A second parameter of the same name is not added, so the count below stays at 1.
    c.addParameter("x", ParameterType::Float);
    c.addEmptyState("S");
    c.addTransition("S", "Missing").when("x");
    c.addTransition("Missing", "S");
    c.addTransition("S", "S").when("nothing");
    EXPECT_EQ(c.parameters().size(), 1u);
    ASSERT_EQ(c.transitions().size(), 1u);
    // The transition is kept with a condition that cannot hold. Dropping only the condition would
    // leave a transition with nothing to wait for.
    EXPECT_EQ(c.transitions()[0].conditions[0].parameter, -1);  // never holds
    EXPECT_EQ(Log::count(Log::Level::Error,
                         "animator transition S -> Missing refers to a state that does not exist; left out"),
              1);
    EXPECT_EQ(Log::count(Log::Level::Error,
                         "animator transition Missing -> S refers to a state that does not exist; left out"),
              1);
    EXPECT_EQ(
        Log::count(Log::Level::Error, "animator condition on unknown parameter \"nothing\"; it never holds"),
        1);
}

}  // namespace
