// SPDX-License-Identifier: MIT
#include "enemies/bosses/boss6_model.h"

#include <string>
#include <utility>

#include "engine/animation/animator_controller.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/models/mesh_builder.h"
#include "engine/models/model_parts.h"
#include "engine/render/color.h"
#include "engine/render/mesh_renderer.h"

namespace enemies {

using engine::rgb;

namespace {

/// A faceted gem: an n-sided bipyramid `h` tall and `r` wide, its middle at `c`.
void wardenGem(engine::MeshBuilder& b, const glm::vec3& c, float r, float up, float down, int sides,
               const glm::vec3& euler = glm::vec3(0.0f)) {
    // Two cones share one base at `c`: one points up by `up`, the other is turned over and points
    // down by `down`. `c` is thus the widest ring and the middle only when both lengths match. The
    // torso's gem at y = 2.3 with 1.15 and 1.25 spans 1.05 to 3.45. The outer transform tilts both
    // halves, and each push needs its pop.
    b.pushTRS(c, euler)
        .cone({0, 0, 0}, r, up, sides)
        .pushTRS({0, 0, 0}, {180, 0, 0})
        .cone({0, 0, 0}, r, down, sides)
        .pop()
        .pop();
}

// Modelled with the floor at y = 0 and kept apart from the torso, so that the body can sink,
// shrink and spin while the bed stays put.
std::shared_ptr<engine::Mesh> wardenBedMesh() {
    engine::MeshBuilder b;
    // The crystal bed it grows from: a ring of shards leaning out, tall at the back.
    const float xs[] = {-1.7f, -1.2f, -0.6f, 0.0f, 0.6f, 1.2f, 1.7f};
    for (int i = 0; i < 7; ++i) {
        // The sign turns each shard away from the centre: x = -1.7 gives about 24 degrees to the
        // left, x = 1.7 the same to the right, and the middle one stands straight.
        const float lean = xs[i] * -14.0f;
        b.color(rgb(i % 2 ? 0x7b4fd8 : 0xa070f0))
            .pushTRS({xs[i], 0.0f, -0.35f + 0.1f * (i % 3)}, {0, 0, lean})
            .cone({0, 0, 0}, 0.26f, 0.8f + 0.35f * static_cast<float>((i * 5) % 3), 5)
            .pop();
    }
    // Three shorter shards in front, tipped 12 degrees forward as well as outwards.
    for (float x : {-1.0f, 0.3f, 1.4f})
        b.color(rgb(0x8ff0ff))
            .pushTRS({x, 0.0f, 0.55f}, {12, 0, x * -10.0f})
            .cone({0, 0, 0}, 0.18f, 0.55f, 5)
            .pop();
    return b.build();
}

// The mesh uses the body's own coordinates, with y = 0 at the floor, so the offsets of head, arms,
// core and halo in build must follow any change of its height or width.
std::shared_ptr<engine::Mesh> wardenTorsoMesh() {
    engine::MeshBuilder b;
    b.color(rgb(0x6a35b8));
    wardenGem(b, {0, 2.3f, 0}, 1.05f, 1.15f, 1.25f, 6);
    // Pale facets over the chest and shoulder shards.
    b.color(rgb(0xb58cff)).pushTRS({0, 2.45f, 0.35f}, {0, 0, 0}, {0.7f, 0.9f, 0.5f});
    wardenGem(b, {0, 0, 0}, 0.9f, 0.8f, 0.9f, 6);
    b.pop();
    // Mirrored by s: the right side (s = 1) rolls by a negative angle and the left by a positive
    // one, so the shards on both sides lean outwards.
    for (float s : {-1.0f, 1.0f}) {
        b.color(rgb(0x9d6cf0))
            .pushTRS({s * 0.95f, 3.05f, 0}, {0, 0, s * -55.0f})
            .cone({0, 0, 0}, 0.3f, 0.9f, 5)
            .pop();
        b.color(rgb(0x9ff4ff))
            .pushTRS({s * 0.75f, 3.2f, -0.1f}, {0, 0, s * -25.0f})
            .cone({0, 0, 0}, 0.16f, 0.6f, 4)
            .pop();
    }
    return b.build();
}

// Centred on its own origin; build places it at (0, 2.45, 0.75). Boss6 uses the same height of
// 2.45 for its aim marker and for the point its mines fly from, so moving the gem means changing
// those too.
std::shared_ptr<engine::Mesh> wardenCoreMesh() {
    engine::MeshBuilder b;
    b.outline(false);
    b.color(rgb(0xff8ae0)).sphere({0, 0, 0}, 0.32f, 2, 6);
    return b.build();
}

std::shared_ptr<engine::Mesh> wardenHeadMesh() {
    engine::MeshBuilder b;
    b.color(rgb(0xf0eaff));
    wardenGem(b, {0, 0, 0}, 0.5f, 0.45f, 0.55f, 5);
    // A crown of five shards.
    for (int i = 0; i < 5; ++i) {
        // The angle runs from -40 to 40 degrees in steps of 20 and sets both place and lean: -40
        // puts a shard at x = -0.36, leaning left. The middle one (i = 2) is upright, paler and
        // 0.75 tall instead of 0.5.
        const float a = -40.0f + 20.0f * static_cast<float>(i);
        b.color(rgb(i == 2 ? 0xe0b8ff : 0x8f7cf0))
            .pushTRS({a * 0.009f, 0.3f, -0.05f}, {0, 0, -a})
            .cone({0, 0, 0}, 0.09f, i == 2 ? 0.75f : 0.5f, 4)
            .pop();
    }
    // A dark visor band, so that its eyes read as a face.
    b.color(rgb(0x2a1650))
        .pushTRS({0, 0.02f, 0.3f}, {0, 0, 0}, {1.0f, 0.35f, 0.5f})
        .sphere({0, 0, 0}, 0.36f, 4, 8)
        .pop();
    // The outline switch affects what is added after it, so the eyes come last.
    b.outline(false);
    for (float s : {-1.0f, 1.0f})
        b.color(rgb(0x7ff7ff))
            .pushTRS({s * 0.18f, 0.02f, 0.42f}, {0, 0, s * 20.0f}, {1.6f, 0.7f, 0.4f})
            .sphere({0, 0, 0}, 0.08f, 4, 6)
            .pop();
    return b.build();
}

// Symmetric about x = 0, so one mesh serves as both the left and the right arm. Its origin lies
// between forearm and fist: the shard reaches up to 1.05 and the fist down to -0.75.
std::shared_ptr<engine::Mesh> wardenFistMesh() {
    engine::MeshBuilder b;
    // A forearm shard pointing up and a heavy faceted fist under it.
    b.color(rgb(0x2fa8d8)).cone({0, 0.1f, 0}, 0.28f, 0.95f, 5);
    b.color(rgb(0x46c8ee));
    wardenGem(b, {0, -0.2f, 0.05f}, 0.55f, 0.35f, 0.55f, 5);
    b.color(rgb(0xe0faff));
    for (float x : {-0.22f, 0.0f, 0.22f})
        b.pushTRS({x, -0.45f, 0.35f}, {60, 0, 0}).cone({0, 0, 0}, 0.09f, 0.28f, 4).pop();
    return b.build();
}

// Each cone is pushed 0.95 out before the turn about the centre is applied, giving a ring from
// 0.95 to 1.4. With two colours alternating over eight shards it looks the same after any quarter
// turn, which the halo's tracks rely on when they end or loop.
std::shared_ptr<engine::Mesh> wardenHaloMesh() {
    engine::MeshBuilder b;
    b.outline(false);
    // Eight shards pointing out from the halo's centre, in the plane facing the camera.
    for (int i = 0; i < 8; ++i)
        b.color(i % 2 ? rgb(0x9ff0ff) : rgb(0xd8a8ff))
            .pushTRS({0, 0, 0}, {0, 0, 45.0f * static_cast<float>(i)})
            .cone({0, 0.95f, 0}, 0.1f, 0.45f, 4)
            .pop();
    return b.build();
}

}  // namespace

// Creates the tree that the clips address by name: "Model" under the boss, "Body" under it, and
// head, arms, core and halo under the body. Renaming or moving a part means changing the paths in
// animator as well. The bed hangs from the model and not the body, so that the body's tracks leave
// it alone.
engine::Object& Boss6Model::build(engine::Scene& scene, engine::Object& parent) {
    // Built on first use and then shared by all later wardens.
    static const std::shared_ptr<engine::Mesh> bed = wardenBedMesh();
    static const std::shared_ptr<engine::Mesh> torso = wardenTorsoMesh();
    static const std::shared_ptr<engine::Mesh> core = wardenCoreMesh();
    static const std::shared_ptr<engine::Mesh> head = wardenHeadMesh();
    static const std::shared_ptr<engine::Mesh> fist = wardenFistMesh();
    static const std::shared_ptr<engine::Mesh> halo = wardenHaloMesh();
    engine::Object& model = scene.createObject("Model", &parent);
    engine::ModelParts::part(scene, model, "Bed", {0, 0, 0}, bed, engine::ModelParts::character());
    engine::Object& body =
        engine::ModelParts::part(scene, model, "Body", {0, 0, 0}, torso, engine::ModelParts::character());
    // Lies a little in front of the chest facets, so that about half of the gem stands out from
    // them.
    engine::Object& gemCore = engine::ModelParts::part(scene, body, "Core", {0, 2.45f, 0.75f}, core,
                                                       engine::ModelParts::glowing({3.0f, 0.9f, 2.4f}));
    gemCore.getComponent<engine::MeshRenderer>()->castShadows = false;
    engine::ModelParts::part(scene, body, "Head", {0, 3.85f, 0.05f}, head, engine::ModelParts::character());
    // The arms rest 1.75 to each side; the clips' arm positions are offsets from this pose, so a
    // change here shifts every pose.
    engine::ModelParts::part(scene, body, "ArmL", {-1.75f, 2.3f, 0.25f}, fist,
                             engine::ModelParts::character());
    engine::ModelParts::part(scene, body, "ArmR", {1.75f, 2.3f, 0.25f}, fist,
                             engine::ModelParts::character());
    engine::Object& ring = engine::ModelParts::part(scene, body, "Halo", {0, 3.7f, -0.45f}, halo,
                                                    engine::ModelParts::glowing({1.2f, 1.8f, 2.6f}));
    ring.getComponent<engine::MeshRenderer>()->castShadows = false;
    return model;
}

// Builds the clips and the state graph once and hands the same read-only controller to every
// caller. The position keys are offsets from the pose set in build: ArmL rests at x = -1.75, and a
// key of 0.9 brings it to -0.85. A key of zero, or a scale of one, is therefore the rest pose.
std::shared_ptr<const engine::AnimatorController> Boss6Model::animator() {
    static const std::shared_ptr<const engine::AnimatorController> shared = [] {
        using engine::Channel;
        using engine::Interpolation;
        // Paths start at the boss object, the parent given to build, and must match the part names
        // there.
        constexpr const char* kBody = "Model/Body";
        constexpr const char* kArmL = "Model/Body/ArmL";
        constexpr const char* kArmR = "Model/Body/ArmR";
        constexpr const char* kHalo = "Model/Body/Halo";
        constexpr const char* kHead = "Model/Body/Head";
        // A slow bob of 0.1 while asleep. The first and last keys are equal, so the loop has no
        // jump. At a scale of 0.35 the tip of the crown, 4.9 up at full size, shows about 0.67
        // above the floor at the lowest point.
        engine::AnimationClip dormant("Dormant", 2.0f, true);
        dormant.track(kBody, Channel::Position,
                      {{0, {0, -1.05f, 0}}, {1.0f, {0, -0.95f, 0}}, {2.0f, {0, -1.05f, 0}}},
                      Interpolation::Smooth, true);
        // Curled up small in its bed, only its crown showing: nothing of it pokes out under the floor.
        dormant.track(kBody, Channel::Scale, {{0, {0.35f, 0.35f, 0.35f}}, {2.0f, {0.35f, 0.35f, 0.35f}}},
                      Interpolation::Linear, true);
        // Both fists are drawn in and back. The offsets are in the body's space, so they shrink
        // with it too.
        dormant.track(kArmL, Channel::Position, {{0, {0.9f, -0.6f, -0.4f}}, {2.0f, {0.9f, -0.6f, -0.4f}}},
                      Interpolation::Linear, true);
        dormant.track(kArmR, Channel::Position, {{0, {-0.9f, -0.6f, -0.4f}}, {2.0f, {-0.9f, -0.6f, -0.4f}}},
                      Interpolation::Linear, true);
        // Starts from the keys of "Dormant" and ends in the rest pose, so both blends join
        // matching poses. The body swells past its full size to 1.05 at 1.6 s before settling.
        engine::AnimationClip spawn("Spawn", 2.5f, false);
        spawn.track(kBody, Channel::Scale,
                    {{0, {0.35f, 0.35f, 0.35f}},
                     {0.5f, {0.4f, 0.4f, 0.4f}},
                     {1.6f, {1.05f, 1.05f, 1.05f}},
                     {2.5f, {1, 1, 1}}},
                    Interpolation::Smooth, true);
        // Shakes from side to side while still small, jumps up to 0.35 as it reaches full size,
        // dips and settles.
        spawn.track(kBody, Channel::Position,
                    {{0, {0, -1.05f, 0}},
                     {0.3f, {0.12f, -0.9f, 0}},
                     {0.5f, {-0.12f, -0.9f, 0}},
                     {1.6f, {0, 0.35f, 0}},
                     {2.1f, {0, -0.1f, 0}},
                     {2.5f, {0, 0, 0}}},
                    Interpolation::Smooth, true);
        // The fists stay tucked in until 1.4 s, when the body is nearly grown, then swing out 0.5
        // beyond their rest place and come back.
        spawn.track(kArmL, Channel::Position,
                    {{0, {0.9f, -0.6f, -0.4f}},
                     {1.4f, {0.9f, -0.6f, -0.4f}},
                     {2.0f, {-0.5f, 0.6f, 0}},
                     {2.5f, {0, 0, 0}}},
                    Interpolation::Smooth, true);
        spawn.track(kArmR, Channel::Position,
                    {{0, {-0.9f, -0.6f, -0.4f}},
                     {1.4f, {-0.9f, -0.6f, -0.4f}},
                     {2.0f, {0.5f, 0.6f, 0}},
                     {2.5f, {0, 0, 0}}},
                    Interpolation::Smooth, true);
        // One and a half turns: 540 degrees is a whole number of quarter turns, so the halo ends
        // looking as it does at 0, where "Idle" begins.
        spawn.track(kHalo, Channel::Rotation, {{0, {0, 0, 0}}, {2.5f, {0, 0, 540}}}, Interpolation::Smooth,
                    true);
        // A 3 s breathing loop whose tracks end as they began. The two arms move in opposite
        // phase, one rising as the other sinks.
        engine::AnimationClip idle("Idle", 3.0f, true);
        idle.track(kBody, Channel::Position, {{0, {0, 0, 0}}, {1.5f, {0, 0.14f, 0}}, {3.0f, {0, 0, 0}}},
                   Interpolation::Smooth, true);
        idle.track(kArmL, Channel::Position,
                   {{0, {0, 0.1f, 0}}, {1.5f, {0, -0.12f, 0}}, {3.0f, {0, 0.1f, 0}}}, Interpolation::Smooth,
                   true);
        idle.track(kArmR, Channel::Position,
                   {{0, {0, -0.12f, 0}}, {1.5f, {0, 0.1f, 0}}, {3.0f, {0, -0.12f, 0}}}, Interpolation::Smooth,
                   true);
        // Linear, since smoothing would slow the halo at its keys; it turns at a steady 120
        // degrees a second.
        idle.track(kHalo, Channel::Rotation, {{0, {0, 0, 0}}, {1.5f, {0, 0, 180}}, {3.0f, {0, 0, 360}}},
                   Interpolation::Linear, true);
        // The warning pose for both the slam and the spin: fists held up and trembling for as long
        // as "Ready" is set. The loop is a short 0.3 s, so it can fill a warning of any length.
        engine::AnimationClip ready("Ready", 0.3f, true);
        ready.track(kArmL, Channel::Position,
                    {{0, {-0.2f, 1.3f, 0}}, {0.15f, {-0.25f, 1.38f, 0}}, {0.3f, {-0.2f, 1.3f, 0}}},
                    Interpolation::Smooth, true);
        ready.track(kArmR, Channel::Position,
                    {{0, {0.2f, 1.3f, 0}}, {0.15f, {0.25f, 1.38f, 0}}, {0.3f, {0.2f, 1.3f, 0}}},
                    Interpolation::Smooth, true);
        // Leans back 8 degrees and rolls 1.5 to either side. The slam's clip begins with the same
        // lean and the same arm keys, so the move from warning to blow is continuous.
        ready.track(kBody, Channel::Rotation,
                    {{0, {-8, 0, 1.5f}}, {0.15f, {-8, 0, -1.5f}}, {0.3f, {-8, 0, 1.5f}}},
                    Interpolation::Smooth, true);
        // 400 degrees a second against 120 in "Idle", and a quarter larger: the halo takes part in
        // the warning.
        ready.track(kHalo, Channel::Rotation, {{0, {0, 0, 0}}, {0.3f, {0, 0, 120}}}, Interpolation::Linear,
                    true);
        ready.track(kHalo, Channel::Scale, {{0, {1.25f, 1.25f, 1.25f}}, {0.3f, {1.25f, 1.25f, 1.25f}}},
                    Interpolation::Linear, true);
        // The fists close in front of the heart gem at 0.15 s, within the 0.2 s for which Boss6
        // holds skill 1, and open again by 0.6 s.
        engine::AnimationClip clench("Skill1", 0.6f, false);
        // s points inwards here: the left arm, on the negative side, moves by +0.9 and the right
        // by -0.9. The spin below uses the opposite signs to push the arms out.
        for (auto [arm, s] : {std::pair{kArmL, 1.0f}, std::pair{kArmR, -1.0f}})
            clench.track(arm, Channel::Position,
                         {{0, {0, 0, 0}}, {0.15f, {s * 0.9f, 0.3f, 0.6f}}, {0.6f, {0, 0, 0}}},
                         Interpolation::Smooth, true);
        clench.track(kHalo, Channel::Scale, {{0, {1, 1, 1}}, {0.15f, {1.4f, 1.4f, 1.4f}}, {0.6f, {1, 1, 1}}},
                     Interpolation::Smooth, true);
        // Fires as the clip starts. The clips of skills 1 and 2 carry this event; the slam and the
        // spin have none, and their sounds are played by Boss6's routines.
        clench.event(0.0f, "PlayAudio");
        // The fists are highest at 0.3 s, inside the 0.5 s wind-up, and are still coming down when
        // the first shard falls at 0.7 s.
        engine::AnimationClip sky("Skill2", 0.9f, false);
        sky.track(kArmL, Channel::Position, {{0, {0, 0, 0}}, {0.3f, {0.3f, 2.0f, -0.2f}}, {0.9f, {0, 0, 0}}},
                  Interpolation::Smooth, true);
        sky.track(kArmR, Channel::Position, {{0, {0, 0, 0}}, {0.3f, {-0.3f, 2.0f, -0.2f}}, {0.9f, {0, 0, 0}}},
                  Interpolation::Smooth, true);
        sky.track(kHead, Channel::Rotation, {{0, {0, 0, 0}}, {0.3f, {-30, 0, 0}}, {0.9f, {0, 0, 0}}},
                  Interpolation::Smooth, true);
        sky.track(kHalo, Channel::Rotation, {{0, {0, 0, 0}}, {0.9f, {0, 0, 400}}}, Interpolation::Smooth,
                  true);
        sky.event(0.0f, "PlayAudio");
        engine::AnimationClip slam("Skill3", 0.9f, false);
        // Raised further until 0.2 s, then driven down by 3.5 in 0.15 s. The key at 0.35 s is the
        // impact and equals kSlamPose + kSlamFall (0.1 + 0.25) in Boss6, when the crystals burst;
        // change both together.
        slam.track(kArmL, Channel::Position,
                   {{0, {-0.2f, 1.3f, 0}},
                    {0.2f, {-0.3f, 1.6f, 0}},
                    {0.35f, {0.3f, -1.9f, 0.5f}},
                    {0.9f, {0, 0, 0}}},
                   Interpolation::Smooth, true);
        slam.track(
            kArmR, Channel::Position,
            {{0, {0.2f, 1.3f, 0}}, {0.2f, {0.3f, 1.6f, 0}}, {0.35f, {-0.3f, -1.9f, 0.5f}}, {0.9f, {0, 0, 0}}},
            Interpolation::Smooth, true);
        // The body follows the arms: further back to -12 degrees, then 14 forward at the moment of
        // impact.
        slam.track(kBody, Channel::Rotation,
                   {{0, {-8, 0, 0}}, {0.2f, {-12, 0, 0}}, {0.35f, {14, 0, 0}}, {0.9f, {0, 0, 0}}},
                   Interpolation::Smooth, true);
        // Two full turns in 0.5 s at constant speed, ending at 720 degrees and so facing front
        // again. The length equals the two ticks and the end wait of Skill4 (0.1 + 0.1 + 0.3), so
        // the ring goes out as the spin stops.
        engine::AnimationClip spin("Skill4", 0.5f, false);
        spin.track(kBody, Channel::Rotation, {{0, {0, 0, 0}}, {0.25f, {0, 360, 0}}, {0.5f, {0, 720, 0}}},
                   Interpolation::Linear, true);
        // Arms held out for the whole clip: 1.75 + 0.8 puts them 2.55 from the centre, and with a
        // fist of 0.55 radius they reach about as far as kSpinReach.
        for (auto [arm, s] : {std::pair{kArmL, -1.0f}, std::pair{kArmR, 1.0f}})
            spin.track(arm, Channel::Position, {{0, {s * 0.8f, 0, 0}}, {0.5f, {s * 0.8f, 0, 0}}},
                       Interpolation::Linear, true);
        spin.track(kHalo, Channel::Scale, {{0, {1.5f, 1.5f, 1.5f}}, {0.5f, {1.5f, 1.5f, 1.5f}}},
                   Interpolation::Linear, true);
        // Does not loop, and no transition leaves the state, so the slump is the last thing the
        // body plays.
        engine::AnimationClip death("Death", 1.5f, false);
        // It slumps into its bed, shrinking as it cracks; nothing of it sinks under the floor.
        death.track(kBody, Channel::Position, {{0, {0, 0, 0}}, {0.3f, {0, 0.3f, 0}}, {1.5f, {0, -0.7f, 0}}},
                    Interpolation::Smooth, true);
        death.track(kBody, Channel::Scale,
                    {{0, {1, 1, 1}}, {0.3f, {1.05f, 1.05f, 1.05f}}, {1.5f, {0.7f, 0.7f, 0.7f}}},
                    Interpolation::Smooth, true);
        death.track(kBody, Channel::Rotation, {{0, {0, 0, 0}}, {1.5f, {20, 0, -12}}}, Interpolation::Smooth,
                    true);
        // The two arms fall by slightly different amounts, so that the collapse is not
        // symmetrical. They are down by 1.0 s, before the body has finished sinking.
        death.track(kArmL, Channel::Position, {{0, {0, 0, 0}}, {1.0f, {-0.4f, -0.9f, 0.3f}}},
                    Interpolation::Smooth, true);
        death.track(kArmR, Channel::Position, {{0, {0, 0, 0}}, {1.0f, {0.5f, -0.9f, 0.2f}}},
                    Interpolation::Smooth, true);
        // Shrinks to a hundredth and not to zero, since a zero scale gives a transform that cannot
        // be inverted.
        death.track(kHalo, Channel::Scale, {{0, {1, 1, 1}}, {1.2f, {0.01f, 0.01f, 0.01f}}},
                    Interpolation::Smooth, true);
        auto c = std::make_shared<engine::AnimatorController>();
        // Boss6 sets "Ready" and "Death" by these very strings, so a rename has to be made on both
        // sides.
        c->addParameter("Skill", engine::ParameterType::Int);
        c->addParameter("Ready", engine::ParameterType::Bool);
        c->addParameter("Spawn", engine::ParameterType::Trigger);
        c->addParameter("Death", engine::ParameterType::Trigger);
        c->addState("Dormant", dormant);
        c->addState("Spawn", spawn);
        c->addState("Idle", idle);
        c->addState("Ready", ready);
        c->addState("Skill1", clench);
        c->addState("Skill2", sky);
        c->addState("Skill3", slam);
        c->addState("Skill4", spin);
        c->addState("Death", death);
        using Op = engine::Condition::Op;
        // The one way out of "Dormant" apart from death: the body stays in its bed until the
        // "Spawn" trigger is set.
        c->addTransition("Dormant", "Spawn").when("Spawn").blend(0.05f);
        c->addTransition("Spawn", "Idle").exitTime(1.0f).blend(0.2f);
        c->addTransition("Idle", "Ready").when("Ready").blend(0.15f);
        // Needs "Skill" to be 0 as well. Boss6 sets the skill number and clears "Ready" in the
        // same step, and without this condition the warning could drop to "Idle" instead of going
        // straight into the blow.
        c->addTransition("Ready", "Idle").whenNot("Ready").when("Skill", Op::Equals, 0).blend(0.2f);
        for (int i = 1; i <= 4; ++i) {
            // The names are put together from the number, so they must match the states added
            // above, and a fifth skill needs both a state and a higher limit here.
            const std::string state = "Skill" + std::to_string(i);
            // Skills 1 and 2 are started without a warning pose and enter from "Idle"; the slam
            // and the spin raise "Ready" first and enter from there.
            for (const char* from : {"Idle", "Ready"})
                c->addTransition(from, state).when("Skill", Op::Equals, static_cast<float>(i)).blend(0.08f);
            // Each plays to its end, however briefly "Skill" stays set: the slam lands, the spin ends.
            c->addTransition(state, "Idle").when("Skill", Op::Equals, 0).exitTime(1.0f).blend(0.15f);
        }
        // Reachable from any state, so a death interrupts a warning or a skill halfway instead of
        // waiting for its clip to end.
        c->addAnyTransition("Death").when("Death").blend(0.1f);
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    return shared;
}

}  // namespace enemies
