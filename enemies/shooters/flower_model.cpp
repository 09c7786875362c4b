// SPDX-License-Identifier: MIT
#include "enemies/shooters/flower_model.h"

#include "engine/animation/animator_controller.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/models/mesh_builder.h"
#include "engine/models/model_parts.h"
#include "engine/render/color.h"

namespace enemies {

using engine::rgb;

namespace {

// Builds a flower's meshes, object tree and animations in code, in a left-facing and a
// right-facing form. The facing selects a mirrored head, the side of the muzzle point and the sign
// of the head's swing, so one flower must use the same value for all three. Meshes and controllers
// are made on first use and then shared. The clips find the head by the path "Model/Head", so
// renaming either object in build would break them. This height sets the stem's length and places
// both head and mouth.
constexpr float kHeadY = 1.2f;

std::shared_ptr<engine::Mesh> stemMesh() {
    engine::MeshBuilder b;
    // Five leaves 72 degrees apart close the circle, each tipped 62 degrees from upright. With an
    // odd count the two shades cannot alternate all the way: leaves 0 and 4 are neighbours of the
    // same shade.
    for (int i = 0; i < 5; ++i)
        b.color(rgb(i % 2 ? 0x3f9a3a : 0x4fb544))
            .pushTRS({0, 0.05f, 0}, {0, i * 72.0f, 62}, {1, 1, 0.45f})
            .sphere({0, 0.28f, 0}, 0.28f, 6, 10)
            .pop();
    // The lean of −4 degrees carries the top to about x = 0.02 + 0.08 = 0.10, still hidden behind
    // the head's radius of 0.34.
    b.color(rgb(0x357f31))
        .pushTRS({0.02f, 0, 0}, {0, 0, -4})
        .cylinder({0, kHeadY * 0.5f, 0}, 0.07f, kHeadY, 10)
        .pop();
    return b.build();
}

std::shared_ptr<engine::Mesh> headMesh(bool facingRight) {
    engine::MeshBuilder b;
    // A scale of −1 in x mirrors whatever is added before the matching pop at the end, so the
    // features below are placed for the left-facing head only.
    b.pushTRS({0, 0, 0}, {0, 0, 0}, {facingRight ? -1.0f : 1.0f, 1, 1});
    // Petals round the head, in the plane that faces the camera.
    for (int i = 0; i < 8; ++i)
        b.color(rgb(i % 2 ? 0xffd23f : 0xffb703))
            .pushTRS({0, 0, -0.05f}, {0, 0, i * 45.0f}, {0.55f, 1, 0.35f})
            .sphere({0, 0.38f, 0}, 0.2f, 6, 10)
            .pop();
    b.color(rgb(0xd6336c)).sphere({0, 0, 0}, 0.34f, 12, 18);
    b.outline(false);
    // The mouth opens towards −x (the model is mirrored for the other side).
    b.color(rgb(0x3a0d1f))
        .pushTRS({-0.2f, -0.05f, 0.16f}, {0, 0, 0}, {0.16f, 0.12f, 0.12f})
        .sphere({0, 0, 0}, 1, 8, 12)
        .pop();
    // Two rows of three teeth: the upper row, at y = 0.05, is turned by 180 degrees to point down,
    // and the lower one points up.
    for (float y : {0.05f, -0.15f})
        for (float dx : {-0.08f, 0.0f, 0.08f})
            b.color(rgb(0xffffff))
                .pushTRS({-0.2f + dx, y, 0.26f}, {0, 0, y > 0 ? 180.0f : 0.0f})
                .cone({0, 0, 0}, 0.025f, 0.06f, 4)
                .pop();
    // An angry eye over the mouth.
    b.color(rgb(0xffffff)).sphere({-0.05f, 0.14f, 0.28f}, 0.075f, 8, 10);
    // Reaches z = 0.375 where the white of the eye ends at 0.355, so the pupil shows in front of
    // it.
    b.color(rgb(0x111111)).sphere({-0.07f, 0.13f, 0.34f}, 0.035f, 6, 8);
    b.color(rgb(0x2a0a12))
        .pushTRS({-0.05f, 0.23f, 0.3f}, {0, 0, -25})
        .box({0, 0, 0}, {0.14f, 0.03f, 0.03f})
        .pop();
    b.pop();
    return b.build();
}

}  // namespace

// At 0.4 out the point lies just beyond the head's radius of 0.34, so seeds appear in front of the
// mouth and not inside the head.
glm::vec3 FlowerModel::mouth(bool facingRight) {
    return {facingRight ? 0.4f : -0.4f, kHeadY, 0.0f};
}

engine::Object& FlowerModel::build(engine::Scene& scene, engine::Object& parent, bool facingRight) {
    static const std::shared_ptr<engine::Mesh> stem = stemMesh();
    // Index 0 faces left and 1 faces right, the same order as the controllers in animator.
    static const std::shared_ptr<engine::Mesh> heads[2] = {headMesh(false), headMesh(true)};
    engine::Object& model = scene.createObject("Model", &parent);
    engine::ModelParts::part(scene, model, "Stem", {0, 0, 0}, stem, engine::ModelParts::character());
    engine::ModelParts::part(scene, model, "Head", {0, kHeadY, 0}, heads[facingRight ? 1 : 0],
                             engine::ModelParts::character());
    return model;
}

std::shared_ptr<const engine::AnimatorController> FlowerModel::animator(bool facingRight) {
    static const std::shared_ptr<const engine::AnimatorController> shared[2] = {controller(1.0f),
                                                                                controller(-1.0f)};
    return shared[facingRight ? 1 : 0];
}

// `side` 1 for a mouth on the −x side, −1 on the +x side: rearing back lifts the mouth.
std::shared_ptr<const engine::AnimatorController> FlowerModel::controller(float side) {
    {
        // Ends on the angle it starts from, so the loop has no jump.
        engine::AnimationClip idle("Idle", 2.0f, true);
        idle.track("Model/Head", engine::Channel::Rotation, {{0, {0, 0, 0}}, {1, {0, 0, 6}}, {2, {0, 0, 0}}},
                   engine::Interpolation::Smooth, true);
        // 0.3 s of wind-up: the head rears back and swells, then snaps forward as it spits.
        engine::AnimationClip attack("Attack", 0.3f, false);
        // With side 1 the mouth is at −x and a turn of −28 degrees raises it; with side −1 the
        // turn becomes +28 and raises a mouth at +x.
        attack.track("Model/Head", engine::Channel::Rotation, {{0, {0, 0, 0}}, {0.3f, {0, 0, -28 * side}}},
                     engine::Interpolation::Smooth, true);
        attack.track("Model/Head", engine::Channel::Scale, {{0, {1, 1, 1}}, {0.3f, {1.25f, 1.25f, 1.25f}}},
                     engine::Interpolation::Smooth, true);
        engine::AnimationClip spit("Spit", 0.35f, false);
        // Starts from the angle and scale that Attack ends on and finishes at the rest pose, so
        // neither change of state jumps. Change those end values in both clips together.
        spit.track("Model/Head", engine::Channel::Rotation,
                   {{0, {0, 0, -28 * side}}, {0.08f, {0, 0, 18 * side}}, {0.35f, {0, 0, 0}}},
                   engine::Interpolation::Smooth, true);
        spit.track("Model/Head", engine::Channel::Scale,
                   {{0, {1.25f, 1.25f, 1.25f}}, {0.08f, {0.9f, 1.1f, 0.9f}}, {0.35f, {1, 1, 1}}},
                   engine::Interpolation::Smooth, true);
        auto c = std::make_shared<engine::AnimatorController>();
        c->addParameter("attack", engine::ParameterType::Bool);
        c->addState("Idle", idle);
        c->addState("Attack", attack);
        c->addState("Spit", spit);
        c->addTransition("Idle", "Attack").when("attack").blend(0.05f);
        // Attack does not loop and has no other way out, so it holds its last pose until the flag
        // drops. Spit then returns to Idle by itself at its end, and a flag raised during Spit
        // takes effect only from there.
        c->addTransition("Attack", "Spit").whenNot("attack").blend(0.02f);
        c->addTransition("Spit", "Idle").exitTime(1.0f).blend(0.1f);
        return std::shared_ptr<const engine::AnimatorController>(c);
    }
}

}  // namespace enemies
