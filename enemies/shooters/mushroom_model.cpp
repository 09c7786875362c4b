// SPDX-License-Identifier: MIT
#include "enemies/shooters/mushroom_model.h"

#include "engine/animation/animator_controller.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/models/mesh_builder.h"
#include "engine/models/model_parts.h"
#include "engine/render/color.h"

namespace enemies {

using engine::rgb;

namespace {

// Builds the meshes, the part hierarchy and the animation states of a mushroom that can face
// either way along x. build() hangs Body under Model and Cap under Body, and the clips from
// animator() look those parts up by path, so a renamed part must change in both places. Meshes and
// controller are made on first use and then shared. The mouth height serves both the spout's
// geometry and mouth(), which keeps the returned point level with the drawn hole.
constexpr float kMouthY = 0.38f;

std::shared_ptr<engine::Mesh> stalkMesh(bool facingRight) {
    engine::MeshBuilder b;
    // The face is modelled looking towards −x; a scale of −1 on x mirrors everything up to the
    // last pop(), so the spout centred at −0.3 lands at +0.3.
    b.pushTRS({0, 0, 0}, {0, 0, 0}, {facingRight ? -1.0f : 1.0f, 1, 1});
    b.color(rgb(0xf2e6cf)).cylinder({0, 0.35f, 0}, 0.3f, 0.7f, 16, 0.24f);
    b.outline(false);
    // The spout on the −x side and a frowning face beside it.
    b.color(rgb(0xd9c3a0))
        .pushTRS({-0.3f, kMouthY, 0.05f}, {0, 0, 90})
        .cylinder({0, 0, 0}, 0.1f, 0.14f, 12)
        .pop();
    b.color(rgb(0x3b1f12))
        .pushTRS({-0.38f, kMouthY, 0.05f}, {0, 0, 90})
        .cylinder({0, 0, 0}, 0.065f, 0.02f, 12)
        .pop();
    // Tilting the brows by −20° and +20° lowers both inner ends, which makes the frown.
    for (float dx : {-0.14f, 0.04f}) {
        b.color(rgb(0x1b1410)).sphere({dx, 0.52f, 0.24f}, 0.045f, 6, 8);
        b.color(rgb(0x1b1410))
            .pushTRS({dx, 0.6f, 0.24f}, {0, 0, dx < 0 ? -20.0f : 20.0f})
            .box({0, 0, 0}, {0.1f, 0.025f, 0.02f})
            .pop();
    }
    b.pop();
    return b.build();
}

std::shared_ptr<engine::Mesh> capMesh() {
    engine::MeshBuilder b;
    // Flattening the 0.58 sphere by 0.55 gives a dome about 0.32 high; with the cap's origin at
    // 0.78 its top comes to 1.1, which is kHeight.
    b.color(rgb(0xd62828))
        .pushTRS({0, 0, 0}, {0, 0, 0}, {1, 0.55f, 1})
        .sphere({0, 0, 0}, 0.58f, 12, 20)
        .pop();
    b.color(rgb(0xa61e1e)).cylinder({0, -0.02f, 0}, 0.56f, 0.06f, 20);
    b.outline(false);
    const glm::vec3 spots[] = {{0, 0.3f, 0.1f},       {-0.3f, 0.18f, 0.3f},   {0.3f, 0.2f, 0.28f},
                               {0.05f, 0.12f, 0.48f}, {-0.42f, 0.1f, -0.05f}, {0.42f, 0.12f, 0}};
    for (const glm::vec3& p : spots) b.color(rgb(0xfff4e0)).sphere(p, 0.08f, 6, 8);
    return b.build();
}

}  // namespace

// ±0.48 lies a little beyond the dark disc centred at ±0.38, so the point is in front of the spout
// and not inside it.
glm::vec3 MushroomModel::mouth(bool facingRight) {
    return {facingRight ? 0.48f : -0.48f, kMouthY, 0.0f};
}

engine::Object& MushroomModel::build(engine::Scene& scene, engine::Object& parent, bool facingRight) {
    static const std::shared_ptr<engine::Mesh> stalks[2] = {stalkMesh(false), stalkMesh(true)};
    static const std::shared_ptr<engine::Mesh> cap = capMesh();
    engine::Object& model = scene.createObject("Model", &parent);
    engine::Object& body = engine::ModelParts::part(
        scene, model, "Body", {0, 0, 0}, stalks[facingRight ? 1 : 0], engine::ModelParts::character());
    engine::ModelParts::part(scene, body, "Cap", {0, 0.78f, 0}, cap, engine::ModelParts::character());
    return model;
}

std::shared_ptr<const engine::AnimatorController> MushroomModel::animator() {
    static const std::shared_ptr<const engine::AnimatorController> shared = [] {
        engine::AnimationClip idle("Idle", 1.6f, true);
        idle.track("Model/Body", engine::Channel::Scale,
                   {{0, {1, 1, 1}}, {0.8f, {1.03f, 0.97f, 1.03f}}, {1.6f, {1, 1, 1}}},
                   engine::Interpolation::Smooth, true);
        engine::AnimationClip attack("Attack", 0.3f, false);
        attack.track("Model/Body", engine::Channel::Scale, {{0, {1, 1, 1}}, {0.3f, {1.2f, 0.72f, 1.2f}}},
                     engine::Interpolation::Smooth, true);
        // The cap inherits the body's squash, so its own 1.15 on y leaves it at 0.72 × 1.15, about
        // 0.83 of its height.
        attack.track("Model/Body/Cap", engine::Channel::Scale, {{0, {1, 1, 1}}, {0.3f, {1.1f, 1.15f, 1.1f}}},
                     engine::Interpolation::Smooth, true);
        // The first key repeats Attack's last one, so the change of state shows no jump in scale.
        engine::AnimationClip puff("Puff", 0.3f, false);
        puff.track("Model/Body", engine::Channel::Scale,
                   {{0, {1.2f, 0.72f, 1.2f}}, {0.08f, {0.88f, 1.18f, 0.88f}}, {0.3f, {1, 1, 1}}},
                   engine::Interpolation::Smooth, true);
        engine::AnimationClip hit("Hit", 0.25f, false);
        hit.track("Model/Body", engine::Channel::Rotation,
                  {{0, {0, 0, 0}}, {0.06f, {0, 0, 10}}, {0.25f, {0, 0, 0}}}, engine::Interpolation::Smooth,
                  true);
        auto c = std::make_shared<engine::AnimatorController>();
        c->addParameter("attack", engine::ParameterType::Bool);
        c->addParameter("Hit", engine::ParameterType::Trigger);
        c->addState("Idle", idle);
        c->addState("Attack", attack);
        c->addState("Puff", puff);
        c->addState("Hit", hit);
        c->addTransition("Idle", "Attack").when("attack").blend(0.05f);
        // Attack has no exit time: its clip holds the squashed pose after 0.3 s until the bool is
        // lowered.
        c->addTransition("Attack", "Puff").whenNot("attack").blend(0.02f);
        c->addTransition("Puff", "Idle").exitTime(1.0f).blend(0.1f);
        // Only Idle leads to Hit, so a jolt never cuts a wind-up short; a trigger set meanwhile
        // stays set until Idle is back.
        c->addTransition("Idle", "Hit").when("Hit").blend(0.02f);
        c->addTransition("Hit", "Idle").exitTime(1.0f).blend(0.05f);
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    return shared;
}

}  // namespace enemies
