// SPDX-License-Identifier: MIT
#include "enemies/bosses/boss1_model.h"

#include <cmath>

#include "engine/animation/animator_controller.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/models/mesh_builder.h"
#include "engine/models/model_parts.h"
#include "engine/render/color.h"

namespace enemies {

using engine::rgb;

namespace {

// The body's length runs along z (its front at +z).
std::shared_ptr<engine::Mesh> bodyMesh() {
    // Pieces are added in model space with the floor at y = 0. Each pushTRS is closed by its own
    // pop, so one piece's tilt and scale do not leak into the next. The thorns are longest
    // mid-ridge: abs(i - 2.5) is 2.5 at both ends and 0.5 at i = 2 and 3, giving lengths of 0.25
    // and 0.33.
    engine::MeshBuilder b;
    b.color(rgb(0x4f6b2e))
        .pushTRS({0, 1.0f, 0}, {0, 0, 0}, {0.95f, 0.75f, 1.45f})
        .sphere({0, 0, 0}, 1, 14, 22)
        .pop();
    // Bark plates over the back.
    for (int i = 0; i < 4; ++i)
        b.color(rgb(i % 2 ? 0x6b4a2b : 0x5a3d22))
            .pushTRS({0, 1.55f, -0.9f + i * 0.55f}, {-10.0f + i * 8.0f, 0, 0}, {0.8f, 0.22f, 0.42f})
            .sphere({0, 0, 0}, 1, 8, 12)
            .pop();
    // A ridge of thorns.
    for (int i = 0; i < 6; ++i)
        b.color(rgb(0xcfc08a))
            .pushTRS({0, 1.7f, -1.1f + i * 0.4f}, {-25, 0, 0})
            .cone({0, 0, 0}, 0.09f, 0.35f - std::abs(i - 2.5f) * 0.04f, 6)
            .pop();
    // Legs.
    for (float x : {-0.6f, 0.6f})
        for (float z : {-0.8f, 0.8f})
            b.color(rgb(0x3b4f22))
                .cylinder({x, 0.3f, z}, 0.22f, 0.6f, 10, 0.26f)
                .color(rgb(0x2a2018))
                .cylinder({x, 0.05f, z}, 0.27f, 0.1f, 10);
    return b.build();
}

// Coordinates here are relative to the head's own origin, which Boss1Model::build places at (0,
// 1.05, 1.2) on the body. The clips pitch the head about that point, so moving the mesh away from
// its origin would change how the nods look.
std::shared_ptr<engine::Mesh> headMesh() {
    engine::MeshBuilder b;
    b.color(rgb(0x587a33))
        .pushTRS({0, 0, 0.3f}, {0, 0, 0}, {0.7f, 0.6f, 0.65f})
        .sphere({0, 0, 0}, 1, 12, 18)
        .pop();
    // The quarter turn about x lays the cylinder along z, so the snout points forward.
    b.color(rgb(0x8a6a4a)).pushTRS({0, -0.15f, 0.9f}, {90, 0, 0}).cylinder({0, 0, 0}, 0.28f, 0.25f, 14).pop();
    // The outline setting stays in force for later pieces, so it is switched off just for the
    // nostrils and back on before the tusks and horn.
    b.outline(false);
    for (float x : {-0.1f, 0.1f}) b.color(rgb(0x2a1a10)).sphere({x, -0.12f, 1.03f}, 0.06f, 5, 8);
    b.outline(true);
    // Tusks curling up beside the snout.
    for (float s : {-1.0f, 1.0f})
        b.color(rgb(0xf1e6c8))
            .pushTRS({s * 0.33f, -0.3f, 0.75f}, {-35, 0, s * 25})
            .cone({0, 0, 0}, 0.08f, 0.45f, 8)
            .pop();
    // The great horn, in three tapering pieces that curve up.
    b.color(rgb(0xe9dcb5));
    // Neighbouring horn pieces share a radius where they meet: 0.12 between the first and second,
    // 0.07 between the second and the tip. Change such radii in pairs, or the taper gets a step.
    b.pushTRS({0, 0.3f, 0.75f}, {-40, 0, 0}).cylinder({0, 0.2f, 0}, 0.16f, 0.4f, 10, 0.12f).pop();
    b.pushTRS({0, 0.6f, 0.98f}, {-15, 0, 0}).cylinder({0, 0.18f, 0}, 0.12f, 0.36f, 10, 0.07f).pop();
    b.pushTRS({0, 0.92f, 1.03f}, {10, 0, 0}).cone({0, 0, 0}, 0.07f, 0.3f, 8).pop();
    // Burning eyes under a heavy brow.
    b.outline(false);
    // The sign s mirrors both the x offset and the brow's roll, so one set of numbers serves both
    // sides. The pupil is smaller than the eyeball but set further forward: its front reaches z =
    // 0.745 against the eyeball's 0.72, so it shows instead of being buried.
    for (float s : {-1.0f, 1.0f}) {
        b.color(rgb(0xffd24a)).sphere({s * 0.35f, 0.12f, 0.62f}, 0.1f, 8, 10);
        b.color(rgb(0x201008)).sphere({s * 0.37f, 0.12f, 0.7f}, 0.045f, 6, 8);
        b.color(rgb(0x2f2412))
            .pushTRS({s * 0.32f, 0.27f, 0.62f}, {0, 0, s * -22})
            .box({0, 0, 0}, {0.3f, 0.07f, 0.12f})
            .pop();
    }
    b.outline(true);
    // Ears.
    for (float s : {-1.0f, 1.0f})
        b.color(rgb(0x4a6428))
            .pushTRS({s * 0.55f, 0.42f, 0.1f}, {0, 0, s * -50})
            .cone({0, 0, 0}, 0.15f, 0.35f, 8)
            .pop();
    return b.build();
}

std::shared_ptr<engine::Mesh> glowMesh() {
    // A hot yellow heart in orange flares rather than one pale ball: saturated, it stands out
    // against the pale sky instead of washing out white. The flares spread in the plane the camera
    // sees (y–z), whichever way the boar faces.
    engine::MeshBuilder b;
    // The outline stays off to the end, since every piece of this mesh belongs to the light.
    b.outline(false);
    b.color(rgb(0xffd050)).sphere({0, 0, 0}, 0.17f, 8, 12);
    // The outer transform turns a flare about x, at 30, 90 and so on to 330 degrees. The inner one
    // then moves it 0.16 along its own turned y axis and halves its x width. That offset is just
    // inside the heart's radius of 0.17, so the flares grow out of it without a gap. Odd flares
    // are shorter, 0.14 against 0.2.
    for (int i = 0; i < 6; ++i)
        b.color(rgb(i % 2 ? 0xffb040 : 0xff6a1a))
            .pushTRS({0, 0, 0}, {30.0f + i * 60.0f, 0, 0})
            .pushTRS({0, 0.16f, 0}, {0, 0, 0}, {0.5f, 1.0f, 1.0f})
            .cone({0, 0, 0}, 0.08f, i % 2 ? 0.14f : 0.2f, 6)
            .pop()
            .pop();
    return b.build();
}

}  // namespace

// Nests the parts as Model, Body, Head, HornGlow, so each moves with the one before it. The clips
// in animator() find their targets by paths such as "Model/Body/Head", so a renamed or re-nested
// part would no longer match its tracks.
engine::Object& Boss1Model::build(engine::Scene& scene, engine::Object& parent) {
    // The meshes are built on the first call and shared by later ones; only the scene objects are
    // new for each boss.
    static const std::shared_ptr<engine::Mesh> body = bodyMesh();
    static const std::shared_ptr<engine::Mesh> head = headMesh();
    static const std::shared_ptr<engine::Mesh> glow = glowMesh();
    engine::Object& model = scene.createObject("Model", &parent);
    engine::Object& b =
        engine::ModelParts::part(scene, model, "Body", {0, 0, 0}, body, engine::ModelParts::character());
    engine::Object& h =
        engine::ModelParts::part(scene, b, "Head", {0, 1.05f, 1.2f}, head, engine::ModelParts::character());
    // The horn's light: shown by the shot's wind-up (the boss scales it up).
    engine::Object& g = engine::ModelParts::part(scene, h, "HornGlow", {0, 0.9f, 1.05f}, glow,
                                                 engine::ModelParts::glowing({2.2f, 1.3f, 0.45f}));
    g.setActive(false);
    return model;
}

// The lambda runs once, on the first call, and every caller then gets the same controller. It is
// handed out as const because a change made through one boss would reach all the others.
std::shared_ptr<const engine::AnimatorController> Boss1Model::animator() {
    static const std::shared_ptr<const engine::AnimatorController> shared = [] {
        using engine::Channel;
        using engine::Interpolation;
        // The first and last keys of each track are equal, so the 2.4 s loop closes without a
        // jump.
        engine::AnimationClip idle("Idle", 2.4f, true);
        idle.track("Model/Body", Channel::Scale,
                   {{0, {1, 1, 1}}, {1.2f, {1.03f, 0.98f, 1.02f}}, {2.4f, {1, 1, 1}}}, Interpolation::Smooth,
                   true);
        idle.track("Model/Body/Head", Channel::Rotation,
                   {{0, {0, 0, 0}}, {1.2f, {6, 0, 0}}, {2.4f, {0, 0, 0}}}, Interpolation::Smooth, true);
        // Rears up (1.05 s of wind-up, pawing twice), then runs head down.
        engine::AnimationClip charge("Skill1", 2.3f, false);
        // The model faces +z, so a negative turn about x lifts its front and a positive one lowers
        // it. The body rises to -18 degrees at 0.3 and 0.8 s with a dip between, drops to 8 at
        // 1.05 s and holds that through the run.
        charge.track("Model/Body", Channel::Rotation,
                     {{0, {0, 0, 0}},
                      {0.3f, {-18, 0, 0}},
                      {0.55f, {-8, 0, 0}},
                      {0.8f, {-18, 0, 0}},
                      {1.05f, {8, 0, 0}},
                      {2.3f, {8, 0, 0}}},
                     Interpolation::Smooth, true);
        // The body stays level until the wind-up ends at 1.05 s, then makes four hops of 0.15 with
        // peaks 0.3 s apart, from 1.2 to 2.1 s. Only y changes: the run across the arena has to
        // come from moving the boss itself.
        charge.track("Model/Body", Channel::Position,
                     {{0, {0, 0, 0}},
                      {1.05f, {0, 0, 0}},
                      {1.2f, {0, 0.15f, 0}},
                      {1.35f, {0, 0, 0}},
                      {1.5f, {0, 0.15f, 0}},
                      {1.65f, {0, 0, 0}},
                      {1.8f, {0, 0.15f, 0}},
                      {1.95f, {0, 0, 0}},
                      {2.1f, {0, 0.15f, 0}},
                      {2.3f, {0, 0, 0}}},
                     Interpolation::Smooth, true);
        // Head turns inside Body, so the two pitches add up: at 1.05 s it is 25 + 8 = 33 degrees
        // down.
        charge.track("Model/Body/Head", Channel::Rotation,
                     {{0, {0, 0, 0}}, {0.3f, {-20, 0, 0}}, {1.05f, {25, 0, 0}}}, Interpolation::Smooth, true);
        charge.event(0.0f, "PlayAudio");
        engine::AnimationClip shot("Skill2", 0.5f, false);
        // The head sinks 22 degrees over 0.4 s, then whips up 32 degrees in the last 0.1 s, which
        // makes the release look sudden.
        shot.track("Model/Body/Head", Channel::Rotation,
                   {{0, {0, 0, 0}}, {0.4f, {22, 0, 0}}, {0.5f, {-10, 0, 0}}}, Interpolation::Smooth, true);
        // The squash peaks at 0.4 s, the same moment as the head's lowest point; keep the two keys
        // together.
        shot.track("Model/Body", Channel::Scale,
                   {{0, {1, 1, 1}}, {0.4f, {1.06f, 0.94f, 1.06f}}, {0.5f, {1, 1, 1}}}, Interpolation::Smooth,
                   true);
        shot.event(0.0f, "PlayAudio");
        engine::AnimationClip rotate("Rotate", 0.5f, true);
        // This is only the bounce of the step. The clip holds no turn, so the change of facing
        // must be applied to the boss from outside.
        rotate.track("Model/Body", Channel::Position,
                     {{0, {0, 0, 0}}, {0.25f, {0, 0.12f, 0}}, {0.5f, {0, 0, 0}}}, Interpolation::Smooth,
                     true);
        auto c = std::make_shared<engine::AnimatorController>();
        c->addParameter("Skill", engine::ParameterType::Int);
        c->addParameter("IsRotate", engine::ParameterType::Bool);
        c->addState("Idle", idle);
        c->addState("Skill1", charge);
        c->addState("Skill2", shot);
        c->addState("Rotate", rotate);
        using Op = engine::Condition::Op;
        // Skills start from any state, so one can cut into Idle or Rotate alike. The way back to
        // Idle needs "Skill" to return to 0, so whoever sets a skill must also clear it.
        c->addAnyTransition("Skill1").when("Skill", Op::Equals, 1).blend(0.1f);
        c->addAnyTransition("Skill2").when("Skill", Op::Equals, 2).blend(0.08f);
        c->addTransition("Skill1", "Idle").when("Skill", Op::Equals, 0).blend(0.2f);
        c->addTransition("Skill2", "Idle").when("Skill", Op::Equals, 0).blend(0.15f);
        // Rotate is entered only from Idle. If "IsRotate" is set during a skill, nothing shows
        // until "Skill" is 0 and the state is Idle again.
        c->addTransition("Idle", "Rotate").when("IsRotate").blend(0.1f);
        c->addTransition("Rotate", "Idle").whenNot("IsRotate").blend(0.15f);
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    return shared;
}

}  // namespace enemies
