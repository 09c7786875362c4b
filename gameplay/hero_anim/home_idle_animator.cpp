// SPDX-License-Identifier: MIT
#include "gameplay/hero_anim/home_idle_animator.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "gameplay/hero_anim/hero_parts.h"

namespace gameplay {

using engine::AnimationClip;
using engine::Channel;
using engine::Keyframe;
using Op = engine::Condition::Op;

namespace {

using namespace hero_parts;

// Builds the animator behind the hero's home-screen idles out of hand-written keyframes. Five
// small builders each fill one looping clip through this helper, which gives a part one smooth
// track on one channel. makeHomeIdleAnimator turns the clips into states and adds transitions
// driven by "valueAnim", and homeIdleAnimator hands out a single shared copy. The last key of a
// track repeats its first and sits at the clip's length, so the loop closes without a jump; keep
// both true when changing a duration.
void add(AnimationClip& c, const char* part, Channel ch, std::initializer_list<Keyframe> k) {
    c.track(part, ch, std::vector<Keyframe>(k), engine::Interpolation::Smooth, true);
}

AnimationClip breathe() {
    AnimationClip c("Idle1", 2.0f, true);
    add(c, kBody, Channel::Scale, {{0.0f, {1, 1, 1}}, {1.0f, {1.02f, 1.05f, 1.02f}}, {2.0f, {1, 1, 1}}});
    // The head peaks at 1.1, a little after the body's 1.0, so it seems to follow the breath
    // rather than move with it.
    add(c, kHead, Channel::Position, {{0.0f, {0, 0, 0}}, {1.1f, {0, 0.03f, 0}}, {2.0f, {0, 0, 0}}});
    add(c, kArmL, Channel::Rotation, {{0.0f, {0, 0, 0}}, {1.0f, {0, 0, -5}}, {2.0f, {0, 0, 0}}});
    add(c, kArmR, Channel::Rotation, {{0.0f, {0, 0, 0}}, {1.0f, {0, 0, 5}}, {2.0f, {0, 0, 0}}});
    return c;
}

AnimationClip wave() {
    // The right arm goes up and waves; the head tilts towards it.
    AnimationClip c("Idle2", 1.2f, true);
    add(c, kArmR, Channel::Rotation,
        {{0.0f, {0, 0, 150}},
         {0.3f, {0, 0, 125}},
         {0.6f, {0, 0, 150}},
         {0.9f, {0, 0, 125}},
         {1.2f, {0, 0, 150}}});
    // The head and body tracks make one sway in 1.2 while the arm makes two swings of 0.6.
    add(c, kHead, Channel::Rotation, {{0.0f, {0, 0, -8}}, {0.6f, {0, 0, -12}}, {1.2f, {0, 0, -8}}});
    add(c, kBody, Channel::Rotation, {{0.0f, {0, 0, -3}}, {0.6f, {0, 0, -5}}, {1.2f, {0, 0, -3}}});
    return c;
}

AnimationClip lookAround() {
    AnimationClip c("Idle3", 3.0f, true);
    // Two equal keys in a row hold the pose: the head stays at 40 from 0.6 to 1.2 and at -40 from
    // 1.8 to 2.4.
    add(c, kHead, Channel::Rotation,
        {{0.0f, {0, 0, 0}},
         {0.6f, {0, 40, 0}},
         {1.2f, {0, 40, 0}},
         {1.8f, {0, -40, 0}},
         {2.4f, {0, -40, 0}},
         {3.0f, {0, 0, 0}}});
    add(c, kBody, Channel::Rotation,
        {{0.0f, {0, 0, 0}}, {0.8f, {0, 12, 0}}, {2.0f, {0, -12, 0}}, {3.0f, {0, 0, 0}}});
    return c;
}

AnimationClip cheer() {
    // Two hops with both arms thrown up.
    AnimationClip c("Idle4", 1.0f, true);
    add(c, kModel, Channel::Position,
        {{0.0f, {0, 0, 0}},
         {0.25f, {0, 0.28f, 0}},
         {0.5f, {0, 0, 0}},
         {0.75f, {0, 0.28f, 0}},
         {1.0f, {0, 0, 0}}});
    add(c, kArmL, Channel::Rotation,
        {{0.0f, {0, 0, -150}},
         {0.25f, {0, 0, -170}},
         {0.5f, {0, 0, -150}},
         {0.75f, {0, 0, -170}},
         {1.0f, {0, 0, -150}}});
    add(c, kArmR, Channel::Rotation,
        {{0.0f, {0, 0, 150}},
         {0.25f, {0, 0, 170}},
         {0.5f, {0, 0, 150}},
         {0.75f, {0, 0, 170}},
         {1.0f, {0, 0, 150}}});
    // Squash and stretch follows the hop: wide and low (1.06, 0.94) when the model is at height 0,
    // narrow and tall (0.96, 1.05) at the peaks at 0.25 and 0.75.
    add(c, kBody, Channel::Scale,
        {{0.0f, {1.06f, 0.94f, 1.06f}},
         {0.25f, {0.96f, 1.05f, 0.96f}},
         {0.5f, {1.06f, 0.94f, 1.06f}},
         {0.75f, {0.96f, 1.05f, 0.96f}},
         {1.0f, {1.06f, 0.94f, 1.06f}}});
    return c;
}

AnimationClip stretch() {
    // Arms out to the sides, a slow sway from side to side.
    AnimationClip c("Idle5", 2.4f, true);
    add(c, kArmL, Channel::Rotation, {{0.0f, {0, 0, -70}}, {1.2f, {0, 0, -95}}, {2.4f, {0, 0, -70}}});
    add(c, kArmR, Channel::Rotation, {{0.0f, {0, 0, 95}}, {1.2f, {0, 0, 70}}, {2.4f, {0, 0, 95}}});
    // The head turns against the model, -6 against 7 and then 6 against -7, which offsets most of
    // the lean.
    add(c, kModel, Channel::Rotation, {{0.0f, {0, 0, 7}}, {1.2f, {0, 0, -7}}, {2.4f, {0, 0, 7}}});
    add(c, kHead, Channel::Rotation, {{0.0f, {0, 0, -6}}, {1.2f, {0, 0, 6}}, {2.4f, {0, 0, -6}}});
    return c;
}

}  // namespace

engine::AnimatorController makeHomeIdleAnimator() {
    engine::AnimatorController c;
    // The start value 1 matches the default state "Idle1", so the animator begins in the idle its
    // parameter asks for.
    c.addParameter("valueAnim", engine::ParameterType::Int, 1.0f);
    c.addState("Idle1", breathe());
    c.addState("Idle2", wave());
    c.addState("Idle3", lookAround());
    c.addState("Idle4", cheer());
    c.addState("Idle5", stretch());
    c.setDefaultState("Idle1");
    // State names are rebuilt from the number, so "valueAnim" 3 leads to "Idle3". A new idle needs
    // its addState call and a higher loop bound; a value outside 1 to 5 matches no transition.
    for (int i = 1; i <= 5; ++i)
        c.addAnyTransition("Idle" + std::to_string(i))
            .when("valueAnim", Op::Equals, static_cast<float>(i))
            .blend(0.3f);
    return c;
}

std::shared_ptr<const engine::AnimatorController> homeIdleAnimator() {
    // A function-local static is built once, on the first call, even when several threads arrive
    // together. The controller is const because its users share it.
    static const auto shared = std::make_shared<const engine::AnimatorController>(makeHomeIdleAnimator());
    return shared;
}

}  // namespace gameplay
