// SPDX-License-Identifier: MIT
#include "enemies/bosses/boss2_model.h"

#include <cmath>

#include "enemies/bosses/boss_parts.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/models/mesh_builder.h"
#include "engine/models/model_parts.h"
#include "engine/render/color.h"

namespace enemies {

using engine::rgb;

namespace {

std::shared_ptr<engine::Mesh> ramBodyMesh() {
    engine::MeshBuilder b;
    b.color(rgb(0x4a5a7a))
        .pushTRS({0, 1.1f, 0}, {0, 0, 0}, {0.9f, 0.75f, 1.35f})
        .sphere({0, 0, 0}, 1, 14, 22)
        .pop();
    // The storm-cloud mane: puffs over the shoulders and back.
    const glm::vec3 puffs[] = {{0, 1.8f, 0.6f},   {0.45f, 1.65f, 0.4f}, {-0.45f, 1.65f, 0.4f},
                               {0, 1.85f, 0.0f},  {0.4f, 1.7f, -0.4f},  {-0.4f, 1.7f, -0.4f},
                               {0, 1.75f, -0.8f}, {0, 1.5f, 1.0f}};
    // The 8 is the length of puffs, written by hand: change both together, or puffs are left out
    // or read past the end. Odd and even puffs alternate between two greys.
    for (int i = 0; i < 8; ++i) b.color(rgb(i % 2 ? 0xdfe6f2 : 0xc3cde0)).sphere(puffs[i], 0.42f, 8, 12);
    for (float x : {-0.55f, 0.55f})
        for (float z : {-0.8f, 0.8f})
            b.color(rgb(0x3a4762))
                .cylinder({x, 0.35f, z}, 0.2f, 0.7f, 10, 0.24f)
                .color(rgb(0x1e2433))
                .cylinder({x, 0.06f, z}, 0.25f, 0.12f, 10);
    b.color(rgb(0xc3cde0)).pushTRS({0, 1.0f, -1.35f}, {-40, 0, 0}).cone({0, 0, 0}, 0.18f, 0.4f, 8).pop();
    return b.build();
}

// The mesh is built around the head's own origin, which Boss2Model::build sets at (0, 1.45, 1.15)
// on the body. The clips pitch it about that point.
std::shared_ptr<engine::Mesh> ramHeadMesh() {
    engine::MeshBuilder b;
    b.color(rgb(0x56688c))
        .pushTRS({0, 0, 0.35f}, {0, 0, 0}, {0.55f, 0.55f, 0.7f})
        .sphere({0, 0, 0}, 1, 12, 18)
        .pop();
    b.color(rgb(0x3d4a66)).pushTRS({0, -0.2f, 0.9f}, {90, 0, 0}).cylinder({0, 0, 0}, 0.24f, 0.2f, 12).pop();
    // Curled horns: a ring of tapering pieces on each side.
    for (float s : {-1.0f, 1.0f})
        for (int i = 0; i < 7; ++i) {
            // Seven steps of 48 degrees run from 0 to 288, leaving a 72 degree opening so that the
            // horn reads as a curl and not a closed ring. The ring has a radius of 0.3 in x and y,
            // and the sine term in z leans its outer side back. At i = 0 the right horn's piece
            // sits at (0.5, 0.55, 0.2).
            const float a = glm::radians(i * 48.0f);
            // The pieces shrink along the curl: r goes from 0.32 to 0.2, so the spheres' radii go
            // from 0.176 to 0.11.
            const float r = 0.32f - i * 0.02f;
            b.color(rgb(i % 2 ? 0xf2d25c : 0xe0b83a))
                .sphere(
                    {s * (0.5f + 0.3f * std::sin(a)), 0.25f + 0.3f * std::cos(a), 0.2f - 0.15f * std::sin(a)},
                    r * 0.55f, 6, 8);
        }
    // From here to the end of the mesh the eyes and brows go without an outline.
    b.outline(false);
    for (float s : {-1.0f, 1.0f}) {
        // The pupil is the smaller sphere but sits 0.07 further forward, so its front passes the
        // eyeball's by 0.02 (0.81 against 0.79) and stays visible.
        b.color(rgb(0xfff27a)).sphere({s * 0.3f, 0.1f, 0.7f}, 0.09f, 8, 10);
        b.color(rgb(0x1a1a2a)).sphere({s * 0.32f, 0.1f, 0.77f}, 0.04f, 6, 8);
        b.color(rgb(0x1e2433))
            .pushTRS({s * 0.28f, 0.24f, 0.7f}, {0, 0, s * -25})
            .box({0, 0, 0}, {0.26f, 0.06f, 0.1f})
            .pop();
    }
    return b.build();
}

std::shared_ptr<engine::Mesh> ramOrbMesh() {
    engine::MeshBuilder b;
    b.outline(false);
    b.color(rgb(0xfff6b0)).sphere({0, 0, 0}, 0.35f, 10, 14);
    // Each bar is 0.9 long and the ball 0.7 across, so the bars stick out 0.1 at either end and
    // look like sparks. Each is turned a further 30 degrees about x and 60 about y.
    for (int i = 0; i < 6; ++i)
        b.color(rgb(0xb8e0ff))
            .pushTRS({0, 0, 0}, {i * 30.0f, i * 60.0f, 0})
            .box({0, 0, 0}, {0.9f, 0.05f, 0.05f})
            .pop();
    return b.build();
}

}  // namespace

// Two sets of names depend on this tree: the clips address "Model/Body" and "Model/Body/Head", and
// Boss2::onCreate looks up "effectSkill3". The orb hangs from the head, so it rises when the head
// is raised for the volley.
engine::Object& Boss2Model::build(engine::Scene& scene, engine::Object& parent) {
    static const std::shared_ptr<engine::Mesh> body = ramBodyMesh();
    static const std::shared_ptr<engine::Mesh> head = ramHeadMesh();
    static const std::shared_ptr<engine::Mesh> orb = ramOrbMesh();
    engine::Object& model = scene.createObject("Model", &parent);
    engine::Object& b =
        engine::ModelParts::part(scene, model, "Body", {0, 0, 0}, body, engine::ModelParts::character());
    engine::Object& h =
        engine::ModelParts::part(scene, b, "Head", {0, 1.45f, 1.15f}, head, engine::ModelParts::character());
    engine::Object& glow = engine::ModelParts::part(scene, h, "effectSkill3", {0, 0.85f, 0.2f}, orb,
                                                    engine::ModelParts::glowing({3.0f, 2.8f, 1.6f}));
    // Starting at zero scale lets the first Boss2::GatherGlow swell the orb from nothing, as that
    // method only activates it and tweens towards its full size.
    glow.transform().setLocalScale(glm::vec3(0.0f));
    glow.setActive(false);
    return model;
}

// The clips and controller are made once, on the first call, and shared as const by every caller
// after that.
std::shared_ptr<const engine::AnimatorController> Boss2Model::animator() {
    static const std::shared_ptr<const engine::AnimatorController> shared = [] {
        using engine::Channel;
        using engine::Interpolation;
        engine::AnimationClip idle("Idle", 2.0f, true);
        idle.track("Model/Body", Channel::Scale,
                   {{0, {1, 1, 1}}, {1.0f, {1.03f, 0.98f, 1.02f}}, {2.0f, {1, 1, 1}}}, Interpolation::Smooth,
                   true);
        idle.track("Model/Body/Head", Channel::Rotation,
                   {{0, {0, 0, 0}}, {1.0f, {-5, 0, 0}}, {2.0f, {0, 0, 0}}}, Interpolation::Smooth, true);
        engine::AnimationClip charge("Skill1", 2.1f, false);
        // The horns are fully down at 0.83 s, which is Boss2::kChargeWindUp, and stay there for
        // the run. If that constant changes, this key and the ones below must follow.
        charge.track("Model/Body/Head", Channel::Rotation,
                     {{0, {0, 0, 0}}, {0.83f, {30, 0, 0}}, {2.1f, {30, 0, 0}}}, Interpolation::Smooth, true);
        // During the wind-up the body twice shifts 0.2 back, at 0.3 and 0.83 s. After that come
        // hops of 0.12 with peaks every 0.3 s from 1.0 to 1.9 s. The clip carries no forward
        // travel; the charge moves the boss itself.
        charge.track("Model/Body", Channel::Position,
                     {{0, {0, 0, 0}},
                      {0.3f, {0, 0.1f, -0.2f}},
                      {0.6f, {0, 0, 0}},
                      {0.83f, {0, 0.1f, -0.2f}},
                      {1.0f, {0, 0.12f, 0}},
                      {1.15f, {0, 0, 0}},
                      {1.3f, {0, 0.12f, 0}},
                      {1.45f, {0, 0, 0}},
                      {1.6f, {0, 0.12f, 0}},
                      {1.75f, {0, 0, 0}},
                      {1.9f, {0, 0.12f, 0}},
                      {2.1f, {0, 0, 0}}},
                     Interpolation::Smooth, true);
        charge.event(0.0f, "PlayAudio");
        engine::AnimationClip storm("Skill2", 0.5f, false);
        // The clip lasts as long as Boss2::kWaveWindUp, 0.5 s, so the front comes down to 4
        // degrees just as Boss2::Wave marks the spots.
        storm.track("Model/Body", Channel::Rotation,
                    {{0, {0, 0, 0}}, {0.25f, {-22, 0, 0}}, {0.5f, {4, 0, 0}}}, Interpolation::Smooth, true);
        // The head's pitch adds to the body's: at 0.25 s the two reach -22 - 25 = -47 degrees, the
        // top of the rear.
        storm.track("Model/Body/Head", Channel::Rotation,
                    {{0, {0, 0, 0}}, {0.25f, {-25, 0, 0}}, {0.5f, {0, 0, 0}}}, Interpolation::Smooth, true);
        storm.event(0.0f, "PlayAudio");
        // This clip loops because a volley's length varies: from the start to the last shot takes
        // 0.27 + 0.82 = 1.09 s for two shots and 0.27 + 3 * 0.82 = 2.73 s for four. Both ends of
        // the track are at -15 degrees, so the repeat is smooth and the head stays raised
        // throughout.
        engine::AnimationClip volley("Skill3", 0.6f, true);
        volley.track("Model/Body/Head", Channel::Rotation,
                     {{0, {-15, 0, 0}}, {0.3f, {-30, 0, 0}}, {0.6f, {-15, 0, 0}}}, Interpolation::Smooth,
                     true);
        volley.event(0.0f, "PlayAudio");
        engine::AnimationClip rotate("Rotate", 0.5f, true);
        // Only the bounce is animated; the turn itself is the boss's own rotation.
        rotate.track("Model/Body", Channel::Position,
                     {{0, {0, 0, 0}}, {0.25f, {0, 0.1f, 0}}, {0.5f, {0, 0, 0}}}, Interpolation::Smooth, true);
        // Keep the skill clips in the order of their numbers, matching the values Boss2 passes to
        // SetSkill. They are moved from here, so they must not be used after this call.
        return BossParts::skillAnimator(
            std::move(idle), {std::move(charge), std::move(storm), std::move(volley)}, std::move(rotate));
    }();
    return shared;
}

}  // namespace enemies
