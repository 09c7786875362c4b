// SPDX-License-Identifier: MIT
#include "gameplay/hero_anim/hero_animator.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "gameplay/hero_anim/hero_parts.h"

namespace gameplay {

using engine::AnimationClip;
using engine::AnimatorController;
using engine::Channel;
using engine::Interpolation;
using engine::Keyframe;
using engine::ParameterType;
using Op = engine::Condition::Op;

namespace {

using namespace hero_parts;

/// Height of the figure's middle above its feet: the centre of the forward flip.
constexpr float kMiddle = 0.45f;

std::vector<Keyframe> keys(std::initializer_list<Keyframe> k) {
    return std::vector<Keyframe>(k);
}

/// Keys that swing one angle about x between a and b and back over `period` seconds.
std::vector<Keyframe> swingX(float a, float b, float period) {
    // The first and last keys are equal, so a looping clip joins without a jump. Swapping a and b
    // gives the opposite phase: swingX(-35, 35, 0.5) is at 35 after 0.25 s, when swingX(35, -35,
    // 0.5) is at -35.
    return keys({{0.0f, {a, 0, 0}}, {period * 0.5f, {b, 0, 0}}, {period, {a, 0, 0}}});
}

// Angles are in degrees. Smooth suits swings and poses; the flip passes Linear because its turn
// must keep step with a separate position track.
void rotation(AnimationClip& c, const char* part, std::vector<Keyframe> k,
              Interpolation i = Interpolation::Smooth) {
    c.track(part, Channel::Rotation, std::move(k), i, true);
}
void position(AnimationClip& c, const char* part, std::vector<Keyframe> k) {
    c.track(part, Channel::Position, std::move(k), Interpolation::Smooth, true);
}
void scale(AnimationClip& c, const char* part, std::vector<Keyframe> k) {
    c.track(part, Channel::Scale, std::move(k), Interpolation::Smooth, true);
}

AnimationClip idle() {
    // Breathing: the chest swells, the head rides on it, the arms drift out a little.
    AnimationClip c("Idle", 2.0f, true);
    scale(c, kBody, keys({{0.0f, {1, 1, 1}}, {1.0f, {1.02f, 1.04f, 1.02f}}, {2.0f, {1, 1, 1}}}));
    // The head peaks at 1.1 s, a tenth of a second after the chest, so it seems to be carried by
    // the breath.
    position(c, kHead, keys({{0.0f, {0, 0, 0}}, {1.1f, {0, 0.03f, 0}}, {2.0f, {0, 0, 0}}}));
    // The arms hang on opposite sides, so an outward drift needs opposite signs about z: positive
    // for the left arm, negative for the right. The other clips raise the arms the same way.
    rotation(c, kArmL, keys({{0.0f, {0, 0, 0}}, {1.0f, {0, 0, 4}}, {2.0f, {0, 0, 0}}}));
    rotation(c, kArmR, keys({{0.0f, {0, 0, 0}}, {1.0f, {0, 0, -4}}, {2.0f, {0, 0, 0}}}));
    return c;
}

AnimationClip run() {
    // Legs and arms swing against each other; the figure bobs twice a stride, leaning in.
    constexpr float T = 0.5f;
    AnimationClip c("Run", T, true);
    rotation(c, kLegL, swingX(-35, 35, T));
    rotation(c, kLegR, swingX(35, -35, T));
    // Each arm shares its phase with the leg of the other side: the left arm goes from 30 to -30
    // while the right leg goes from 35 to -35.
    rotation(c, kArmL, swingX(30, -30, T));
    rotation(c, kArmR, swingX(-30, 30, T));
    position(c, kModel,
             keys({{0.0f, {0, 0, 0}},
                   {T * 0.25f, {0, 0.05f, 0}},
                   {T * 0.5f, {0, 0, 0}},
                   {T * 0.75f, {0, 0.05f, 0}},
                   {T, {0, 0, 0}}}));
    // A single key holds its value for the whole clip. The head hangs below the model, so its -5
    // takes back part of the 8 degree lean and leaves it tilted 3 degrees forward.
    rotation(c, kModel, keys({{0.0f, {8, 0, 0}}}));
    rotation(c, kHead, keys({{0.0f, {-5, 0, 0}}}));
    return c;
}

AnimationClip jump() {
    // Squash, stretch, then a tuck with the arms thrown up; the last pose holds in the air.
    AnimationClip c("Jump", 0.35f, false);
    scale(c, kModel,
          keys({{0.0f, {1, 1, 1}},
                {0.06f, {1.1f, 0.85f, 1.1f}},
                {0.16f, {0.92f, 1.12f, 0.92f}},
                {0.3f, {1, 1, 1}}}));
    rotation(c, kLegL, keys({{0.0f, {0, 0, 0}}, {0.2f, {-60, 0, 0}}}));
    rotation(c, kLegR, keys({{0.0f, {0, 0, 0}}, {0.22f, {-40, 0, 0}}}));
    rotation(c, kArmL, keys({{0.0f, {0, 0, 0}}, {0.18f, {0, 0, 120}}}));
    rotation(c, kArmR, keys({{0.0f, {0, 0, 0}}, {0.18f, {0, 0, -120}}}));
    rotation(c, kHead, keys({{0.0f, {0, 0, 0}}, {0.2f, {-10, 0, 0}}}));
    return c;
}

AnimationClip doubleJump() {
    // A forward flip of the whole figure about its middle, tucked.
    constexpr float T = 0.45f;
    AnimationClip c("DoubleJump", T, false);
    // Linear gives a steady 800 degrees a second, in step with the evenly spaced shift keys below.
    // Easing only one of the two tracks would let the middle wander.
    rotation(c, kModel, keys({{0.0f, {0, 0, 0}}, {T, {360, 0, 0}}}), Interpolation::Linear);
    // Turning about the feet would swing the figure around them: shift it so the middle stays put.
    std::vector<Keyframe> shift;
    for (int k = 0; k <= 8; ++k) {
        // One key every 45 degrees. At k = 2 the turn has carried the middle from (0, 0.45, 0) to
        // (0, 0, 0.45); the shift (0, 0.45, -0.45) brings it back. Between keys the shift runs
        // straight, so the middle strays by at most about 0.03.
        const float a = static_cast<float>(k) * 45.0f * 3.14159265f / 180.0f;
        shift.push_back(
            {T * static_cast<float>(k) / 8.0f, {0, kMiddle * (1.0f - std::cos(a)), -kMiddle * std::sin(a)}});
    }
    c.track(kModel, Channel::Position, std::move(shift), Interpolation::Linear, true);
    rotation(c, kLegL, keys({{0.0f, {-60, 0, 0}}, {T * 0.8f, {-80, 0, 0}}, {T, {-20, 0, 0}}}));
    rotation(c, kLegR, keys({{0.0f, {-60, 0, 0}}, {T * 0.8f, {-80, 0, 0}}, {T, {-20, 0, 0}}}));
    rotation(c, kArmL, keys({{0.0f, {-40, 0, 20}}, {T, {-20, 0, 30}}}));
    rotation(c, kArmR, keys({{0.0f, {-40, 0, -20}}, {T, {-20, 0, -30}}}));
    return c;
}

// The name is a parameter because two states use this same motion with different ways out.
AnimationClip fall(const char* name) {
    // Arms up and flapping, legs dangling.
    constexpr float T = 0.6f;
    AnimationClip c(name, T, true);
    rotation(c, kArmL, keys({{0.0f, {0, 0, 100}}, {T * 0.5f, {0, 0, 125}}, {T, {0, 0, 100}}}));
    rotation(c, kArmR, keys({{0.0f, {0, 0, -100}}, {T * 0.5f, {0, 0, -125}}, {T, {0, 0, -100}}}));
    rotation(c, kLegL, swingX(-12, 10, T));
    rotation(c, kLegR, swingX(10, -12, T));
    rotation(c, kHead, keys({{0.0f, {-8, 0, 0}}}));
    return c;
}

AnimationClip push() {
    // Leaning into the box, arms out in front, short slow steps.
    constexpr float T = 0.9f;
    AnimationClip c("Push", T, true);
    rotation(c, kModel, keys({{0.0f, {18, 0, 0}}}));
    // The arms work 10 degrees against each other around a forward reach, while the legs swing
    // through 40 degrees in 0.9 s, against 70 degrees in 0.5 s when running.
    rotation(c, kArmL, swingX(-80, -90, T));
    rotation(c, kArmR, swingX(-90, -80, T));
    rotation(c, kLegL, swingX(-25, 15, T));
    rotation(c, kLegR, swingX(15, -25, T));
    position(c, kModel,
             keys({{0.0f, {0, 0, 0}},
                   {T * 0.25f, {0, 0.02f, 0}},
                   {T * 0.5f, {0, 0, 0}},
                   {T * 0.75f, {0, 0.02f, 0}},
                   {T, {0, 0, 0}}}));
    return c;
}

AnimationClip pull() {
    // Holding the box and leaning back, stepping backwards.
    constexpr float T = 0.9f;
    AnimationClip c("Pull", T, true);
    rotation(c, kModel, keys({{0.0f, {-12, 0, 0}}}));
    // Together with the model's lean of -12 the arms end up at -82 degrees, close to level, as if
    // the box held them out.
    rotation(c, kArmL, keys({{0.0f, {-70, 0, 0}}}));
    rotation(c, kArmR, keys({{0.0f, {-70, 0, 0}}}));
    rotation(c, kLegL, swingX(20, -10, T));
    rotation(c, kLegR, swingX(-10, 20, T));
    return c;
}

AnimationClip death() {
    // Falls over backwards with the arms flung up; the last pose holds.
    AnimationClip c("Death", 0.7f, false);
    // He tips 10 degrees forward first, then goes over to -90, which lays him on his back. The
    // model turns about its origin at the feet.
    rotation(c, kModel, keys({{0.0f, {0, 0, 0}}, {0.15f, {10, 0, 0}}, {0.6f, {-90, 0, 0}}}));
    rotation(c, kArmL, keys({{0.0f, {0, 0, 0}}, {0.3f, {0, 0, 160}}}));
    rotation(c, kArmR, keys({{0.0f, {0, 0, 0}}, {0.3f, {0, 0, -160}}}));
    rotation(c, kLegL, keys({{0.0f, {0, 0, 0}}, {0.5f, {-30, 0, 0}}}));
    rotation(c, kHead, keys({{0.0f, {0, 0, 0}}, {0.4f, {25, 0, 0}}}));
    return c;
}

AnimationClip spawn() {
    // Pops in from small, overshooting a little.
    AnimationClip c("Spawn", 0.4f, false);
    scale(c, kModel, keys({{0.0f, {0.2f, 0.2f, 0.2f}}, {0.25f, {1.15f, 1.15f, 1.15f}}, {0.4f, {1, 1, 1}}}));
    return c;
}

}  // namespace

AnimatorController makeHeroAnimator() {
    AnimatorController c;
    c.addParameter("speed", ParameterType::Float);
    c.addParameter("jump", ParameterType::Bool);
    c.addParameter("doubleJump", ParameterType::Bool);
    c.addParameter("isFalling", ParameterType::Bool);
    c.addParameter("push", ParameterType::Bool);
    c.addParameter("ActionValue", ParameterType::Float);
    c.addParameter("Death", ParameterType::Trigger);
    c.addParameter("Spawn", ParameterType::Trigger);

    c.addState("Idle", idle());
    c.addState("Run", run());
    c.addState("Jump", jump());
    c.addState("DoubleJump", doubleJump());
    c.addState("Fall", fall("Fall"));
    // Falling after the flip: the same pose, but a still-set "doubleJump" must not flip again.
    c.addState("DoubleFall", fall("DoubleFall"));
    c.addState("Push", push());
    c.addState("Pull", pull());
    c.addState("Death", death());
    c.addState("Spawn", spawn());
    c.setDefaultState("Idle");

    c.addAnyTransition("Death").when("Death").blend(0.1f);
    // Without a blend the first frame is the small pose itself; blending would mix in the
    // full-size figure. Re-entry lets a second trigger restart the clip. This is also the only way
    // out of Death, which has no transitions of its own.
    c.addAnyTransition("Spawn").when("Spawn").blend(0.0f).canReenter();
    c.addTransition("Spawn", "Idle").exitTime(1.0f).blend(0.1f);

    constexpr float kMoving = 0.1f;
    for (const char* ground : {"Idle", "Run", "Push", "Pull"}) {
        // The copy to std::string makes the comparisons below compare text; on the char pointers
        // they would compare addresses.
        const std::string g = ground;
        c.addTransition(g, "Fall").when("isFalling").blend(0.15f);
        c.addTransition(g, "Jump").when("jump").blend(0.08f);
        // While "push" is set, "ActionValue" picks the side: 0.2 means Push, 0.8 means Pull, and a
        // change swaps the two directly. Exactly 0.5 meets neither condition, so the present state
        // stays.
        if (g != "Push")
            c.addTransition(g, "Push").when("push").when("ActionValue", Op::Less, 0.5f).blend(0.2f);
        if (g != "Pull")
            c.addTransition(g, "Pull").when("push").when("ActionValue", Op::Greater, 0.5f).blend(0.2f);
    }
    c.addTransition("Idle", "Run").when("speed", Op::Greater, kMoving).blend(0.15f);
    c.addTransition("Run", "Idle").when("speed", Op::Less, kMoving).blend(0.15f);
    for (const char* box : {"Push", "Pull"}) {
        c.addTransition(box, "Idle").whenNot("push").when("speed", Op::Less, kMoving).blend(0.2f);
        c.addTransition(box, "Run").whenNot("push").when("speed", Op::Greater, kMoving).blend(0.2f);
    }

    c.addTransition("Jump", "DoubleJump").when("doubleJump").blend(0.05f);
    c.addTransition("Fall", "DoubleJump").when("doubleJump").blend(0.05f);
    // Both conditions must hold: the 0.35 s clip has played out and the hero is falling. Until
    // then the tucked pose stays.
    c.addTransition("Jump", "Fall").when("isFalling").exitTime(1.0f).blend(0.2f);
    // Leaves on time alone, so the flip is completed even if "isFalling" is not set yet.
    c.addTransition("DoubleJump", "DoubleFall").exitTime(1.0f).blend(0.15f);
    // Landing needs both "jump" and "isFalling" off, then speed chooses the ground state, so a
    // running hero goes straight to Run. There is no exit time here, so landing can cut a flip
    // short.
    for (const char* air : {"Jump", "DoubleJump", "Fall", "DoubleFall"}) {
        c.addTransition(air, "Idle")
            .whenNot("jump")
            .whenNot("isFalling")
            .when("speed", Op::Less, kMoving)
            .blend(0.1f);
        c.addTransition(air, "Run")
            .whenNot("jump")
            .whenNot("isFalling")
            .when("speed", Op::Greater, kMoving)
            .blend(0.1f);
    }
    return c;
}

std::shared_ptr<const AnimatorController> heroAnimator() {
    // Built once at the first call and kept until the program ends. It is const because all heroes
    // share it; makeHeroAnimator gives a separate copy to change.
    static const std::shared_ptr<const AnimatorController> shared =
        std::make_shared<const AnimatorController>(makeHeroAnimator());
    return shared;
}

}  // namespace gameplay
