// SPDX-License-Identifier: MIT
#include "enemies/common/dummy_model.h"

#include "engine/animation/animator_controller.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/models/mesh_builder.h"
#include "engine/models/model_parts.h"
#include "engine/render/color.h"

namespace enemies {

using engine::rgb;

namespace {

// Makes the practice dummy from two meshes, a still post and a body, with the controller that
// sways the body or knocks it back. The body is modelled around its own origin and build() sets
// that origin at kPostTop, so the rotation keys tip it about the top of the post. The clips find
// it by the path "Model/Body", which has to match the names given in build().
constexpr float kPostTop = 0.45f;

std::shared_ptr<engine::Mesh> postMesh() {
    engine::MeshBuilder b;
    b.color(rgb(0x6b4a2b)).cylinder({0, kPostTop * 0.5f, 0}, 0.06f, kPostTop, 10);
    b.color(rgb(0x4d3420)).cylinder({0, 0.03f, 0}, 0.2f, 0.06f, 14, 0.16f);
    return b.build();
}

// Built around the top of the post, so that it wobbles about it.
std::shared_ptr<engine::Mesh> dummyBodyMesh() {
    engine::MeshBuilder b;
    const glm::vec4 straw = rgb(0xe0b865), cord = rgb(0x8a5a2b);
    b.color(straw).capsule({0, 0.28f, 0}, 0.2f, 0.56f, 6, 16);
    // The cord's radius is 0.005 more than the capsule's 0.2, so it shows even where the straw is
    // widest.
    b.color(cord).pushTRS({0, 0.1f, 0}, {0, 0, 0}, {1, 1, 1}).cylinder({0, 0, 0}, 0.205f, 0.04f, 16).pop();
    b.color(cord).pushTRS({0, 0.5f, 0}, {0, 0, 0}, {1, 1, 1}).cylinder({0, 0, 0}, 0.19f, 0.04f, 16).pop();
    // Arms: a crossbar with straw tufts.
    b.color(rgb(0x6b4a2b))
        .pushTRS({0, 0.36f, -0.02f}, {0, 0, 90})
        .cylinder({0, 0, 0}, 0.035f, 0.72f, 8)
        .pop();
    // The crossbar ends at x = ±0.36, so tufts centred at ±0.37 cover its ends.
    for (float s : {-1.0f, 1.0f}) b.color(straw).sphere({s * 0.37f, 0.36f, -0.02f}, 0.07f, 6, 10);
    // Head with stitched eyes.
    b.color(straw).sphere({0, 0.7f, 0}, 0.15f, 10, 16);
    b.outline(false);
    // Two thin bars at +45° and −45° cross into an X for each eye, four boxes in all.
    for (float s : {-1.0f, 1.0f})
        for (float r : {45.0f, -45.0f})
            b.color(rgb(0x3a2414))
                .pushTRS({s * 0.055f, 0.72f, 0.14f}, {0, 0, r})
                .box({0, 0, 0}, {0.06f, 0.014f, 0.01f})
                .pop();
    // The target on the chest, facing the camera.
    const float rings[] = {0.15f, 0.115f, 0.08f, 0.045f};
    // Each smaller disc lies 0.006 further forward, from z = 0.19 to 0.208, so the front faces
    // never coincide and the larger discs remain visible as rings. The quarter turn about x points
    // the flat faces along z. Even indices are red, which makes the outermost ring red and the
    // centre white.
    for (int i = 0; i < 4; ++i)
        b.color(i % 2 == 0 ? rgb(0xe53935) : rgb(0xfdf6ec))
            .pushTRS({0, 0.28f, 0.19f + 0.006f * i}, {90, 0, 0})
            .cylinder({0, 0, 0}, rings[i], 0.01f, 20)
            .pop();
    b.outline(true);
    return b.build();
}

}  // namespace

engine::Object& DummyModel::build(engine::Scene& scene, engine::Object& parent) {
    static const std::shared_ptr<engine::Mesh> post = postMesh();
    static const std::shared_ptr<engine::Mesh> body = dummyBodyMesh();
    engine::Object& model = scene.createObject("Model", &parent);
    engine::ModelParts::part(scene, model, "Post", {0, 0, 0}, post, engine::ModelParts::character());
    engine::ModelParts::part(scene, model, "Body", {0, kPostTop, 0}, body, engine::ModelParts::character());
    return model;
}

std::shared_ptr<const engine::AnimatorController> DummyModel::animator() {
    // Built on the first call; later calls return the same pointer, which is const because the
    // dummies share it.
    static const std::shared_ptr<const engine::AnimatorController> shared = [] {
        // The last key repeats the first, so the slow sway loops without a jump.
        engine::AnimationClip idle("Idle", 2.4f, true);
        idle.track("Model/Body", engine::Channel::Rotation,
                   {{0.0f, {0, 0, 0}}, {1.2f, {0, 0, 2.5f}}, {2.4f, {0, 0, 0}}},
                   engine::Interpolation::Smooth, true);
        // Knocked back, then swinging out.
        engine::AnimationClip hit("Hit", 0.45f, false);
        hit.track("Model/Body", engine::Channel::Rotation,
                  {{0.0f, {0, 0, 0}},
                   {0.07f, {0, 0, -16}},
                   {0.2f, {0, 0, 10}},
                   {0.32f, {0, 0, -4}},
                   {0.45f, {0, 0, 0}}},
                  engine::Interpolation::Smooth, true);
        // The squash peaks with the knock at 0.07 s: 92 % of the height and 108 % of the width,
        // which roughly keeps the volume (1.08² · 0.92 is about 1.07). It is gone by 0.2 s, while
        // the swing goes on.
        hit.track("Model/Body", engine::Channel::Scale,
                  {{0.0f, {1, 1, 1}}, {0.07f, {1.08f, 0.92f, 1.08f}}, {0.2f, {1, 1, 1}}},
                  engine::Interpolation::Smooth, true);
        // Fires on the last key, when the body is upright again, so the return to idle starts from
        // a rest pose.
        hit.event(0.45f, "EndAnimHit");
        auto c = std::make_shared<engine::AnimatorController>();
        c->addParameter("Hit", engine::ParameterType::Bool);
        c->addState("Idle", idle);
        c->addState("Hit", hit);
        // A hit plays the wobble once; hits during it ride along with it.
        c->addAnyTransition("Hit").when("Hit").blend(0.03f).canReenter(false);
        // Leaving depends on the flag and not on the clip's end: until EndAnimHit clears "Hit",
        // the state holds.
        c->addTransition("Hit", "Idle").whenNot("Hit").blend(0.1f);
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    return shared;
}

}  // namespace enemies
