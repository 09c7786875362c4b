// SPDX-License-Identifier: MIT
#include "enemies/bosses/boss5_model.h"

#include <string>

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

// Builds the crystal beast from code and describes how it moves. The mesh functions each shape one
// part round the point it turns about, build hangs those parts on a tree of named objects, and
// animator makes clips that reach the parts by path, such as "Model/Body/Head". The names in build
// and the paths in the clips therefore have to change together. Meshes and the animator are made
// on first use and shared by every beast after that. The model faces +z, and a positive turn about
// x tips a part's front down.
std::shared_ptr<engine::Mesh> beastBodyMesh() {
    engine::MeshBuilder b;
    // The torso, long along z (its front), the chest deeper than the haunches.
    b.color(rgb(0x2c3a78)).roundedBox({0, 1.45f, 0.1f}, {1.5f, 1.1f, 2.9f}, 0.45f);
    b.color(rgb(0x36468c)).roundedBox({0, 1.35f, 1.1f}, {1.6f, 1.3f, 1.1f}, 0.5f);
    b.color(rgb(0x6f7fc8)).roundedBox({0, 1.0f, 0.5f}, {1.1f, 0.35f, 1.9f}, 0.15f);  // pale belly
    // The crystal ridge: tall shards along the spine, leaning back, violet and cyan by turns.
    const float zs[] = {1.1f, 0.55f, 0.0f, -0.55f, -1.05f};
    // Paired with zs by index, so both arrays and the loop's count of 5 must grow together.
    const float hs[] = {0.6f, 0.75f, 0.65f, 0.5f, 0.4f};
    for (int i = 0; i < 5; ++i) {
        const glm::vec4 c = (i % 2 == 0) ? rgb(0x9a7cff) : rgb(0x6fe6ff);
        b.color(c).pushTRS({0, 1.9f, zs[i]}, {-18.0f, 0, 0}).cone({0, 0, 0}, 0.24f, hs[i], 6).pop();
        // A smaller shard on each flank, with s mirroring both its place and its outward lean; at
        // 0.55 of the spine shard's height, the tallest is about 0.41.
        for (float s : {-1.0f, 1.0f})
            b.color(rgb(0x7fb8ff))
                .pushTRS({s * 0.45f, 1.8f, zs[i] - 0.15f}, {-10.0f, 0, s * -35.0f})
                .cone({0, 0, 0}, 0.14f, hs[i] * 0.55f, 6)
                .pop();
    }
    // The tail, ending in a crystal.
    b.color(rgb(0x2c3a78))
        .pushTRS({0, 1.5f, -1.55f}, {-60.0f, 0, 0})
        .capsule({0, 0.35f, 0}, 0.16f, 0.9f)
        .pop();
    // A cone points along +y, so a turn of -120 degrees aims the crystal backwards and a little
    // down, carrying on the line of the tail.
    b.color(rgb(0x9a7cff)).pushTRS({0, 1.05f, -2.05f}, {-120.0f, 0, 0}).cone({0, 0, 0}, 0.16f, 0.5f, 6).pop();
    return b.build();
}

std::shared_ptr<engine::Mesh> beastHeadMesh() {
    engine::MeshBuilder b;
    b.color(rgb(0x36468c)).roundedBox({0, 0, 0.25f}, {0.95f, 0.75f, 1.0f}, 0.3f);
    b.color(rgb(0x2c3a78)).roundedBox({0, -0.22f, 0.75f}, {0.75f, 0.35f, 0.55f}, 0.15f);  // jaw
    // The horn, a long crystal pointing forwards and a little up.
    b.color(rgb(0x8ff0ff)).pushTRS({0, 0.22f, 0.6f}, {70.0f, 0, 0}).cone({0, 0, 0}, 0.17f, 0.95f, 6).pop();
    for (float s : {-1.0f, 1.0f})
        b.color(rgb(0x9a7cff))
            .pushTRS({s * 0.35f, 0.35f, 0.0f}, {-30.0f, 0, s * -25.0f})
            .cone({0, 0, 0}, 0.1f, 0.45f, 5)
            .pop();
    // The switch acts on the shapes added after it, so the eyes must come last: moved up, it would
    // take the outline off the head and horns as well.
    b.outline(false);
    for (float s : {-1.0f, 1.0f}) b.color(rgb(0xd8fbff)).sphere({s * 0.3f, 0.08f, 0.68f}, 0.09f, 8, 10);
    return b.build();
}

std::shared_ptr<engine::Mesh> beastLegMesh() {
    engine::MeshBuilder b;
    b.color(rgb(0x2c3a78)).capsule({0, -0.45f, 0}, 0.22f, 0.9f);
    // The leg hangs from its origin, so a turn swings it from the top. The hoof's underside lies
    // at -0.95 - 0.1 = -1.05, and build hangs the legs at y 1.05, which sets the hooves on the
    // ground.
    b.color(rgb(0x1d2656)).roundedBox({0, -0.95f, 0.06f}, {0.42f, 0.2f, 0.5f}, 0.08f);  // hoof
    b.color(rgb(0x6fe6ff))
        .pushTRS({0, -0.3f, -0.15f}, {-120.0f, 0, 0})
        .cone({0, 0, 0}, 0.07f, 0.28f, 5)
        .pop();
    return b.build();
}

std::shared_ptr<engine::Mesh> hornGlowMesh() {
    engine::MeshBuilder b;
    b.outline(false);
    // Centred on the origin, so that scaling it from 0 to 1 swells it in place.
    b.color(rgb(0xbff8ff)).sphere({0, 0, 0}, 0.35f, 10, 14);
    return b.build();
}

}  // namespace

engine::Object& Boss5Model::build(engine::Scene& scene, engine::Object& parent) {
    static const std::shared_ptr<engine::Mesh> body = beastBodyMesh();
    static const std::shared_ptr<engine::Mesh> head = beastHeadMesh();
    static const std::shared_ptr<engine::Mesh> leg = beastLegMesh();
    static const std::shared_ptr<engine::Mesh> glowMesh = hornGlowMesh();
    engine::Object& model = scene.createObject("Model", &parent);
    // The body pivots at its hips, so that rearing lifts the chest.
    engine::Object& hips = scene.createObject("Body", &model);
    // The pivot lies at ground level between the hind hooves, which therefore hardly move when the
    // body pitches. Children add 0.9 in z to make up for it: the torso returns to 0, and the
    // forelegs at 2.1 stand at 1.2 in the model.
    hips.transform().setLocalPosition({0, 0, -0.9f});
    engine::ModelParts::part(scene, hips, "Torso", {0, 0, 0.9f}, body, engine::ModelParts::character());
    engine::Object& h = engine::ModelParts::part(scene, hips, "Head", {0, 1.75f, 2.95f}, head,
                                                 engine::ModelParts::character());
    const struct {
        const char* name;
        glm::vec3 at;
    } legs[] = {{"LegFL", {-0.55f, 1.05f, 2.1f}},
                {"LegFR", {0.55f, 1.05f, 2.1f}},
                {"LegBL", {-0.55f, 1.05f, 0.0f}},
                {"LegBR", {0.55f, 1.05f, 0.0f}}};
    for (const auto& l : legs)
        engine::ModelParts::part(scene, hips, l.name, l.at, leg, engine::ModelParts::character());
    // The horn's light swells at its tip before the shot; from the side it stands out in front.
    engine::Object& glow = engine::ModelParts::part(scene, h, "HornGlow", {0, 0.55f, 1.35f}, glowMesh,
                                                    engine::ModelParts::glowing({1.4f, 2.8f, 3.0f}));
    // Starts hidden at no size; Boss5 finds it by its name and both shows and grows it during the
    // shot's wind-up.
    glow.transform().setLocalScale(glm::vec3(0.0f));
    glow.setActive(false);
    return model;
}

std::shared_ptr<const engine::AnimatorController> Boss5Model::animator() {
    static const std::shared_ptr<const engine::AnimatorController> shared = [] {
        using engine::Channel;
        using engine::Interpolation;
        engine::AnimationClip idle("Idle", 2.0f, true);
        // Breathing scales the torso alone; on Body it would stretch the head and legs too, since
        // they are its children.
        idle.track("Model/Body/Torso", Channel::Scale,
                   {{0, {1, 1, 1}}, {1.0f, {1.03f, 1.03f, 1.0f}}, {2.0f, {1, 1, 1}}}, Interpolation::Smooth,
                   true);
        idle.track("Model/Body/Head", Channel::Rotation,
                   {{0, {0, 0, 0}}, {1.0f, {6, 0, 0}}, {2.0f, {0, 0, 0}}}, Interpolation::Smooth, true);
        // The charge: the horn lowered at the hero, a rocking gallop.
        engine::AnimationClip gallop("Skill1", 0.6f, true);
        // The horn is built 70 degrees from upright, so a further 28 to 34 brings it to 98 to 104:
        // just below level, pointing ahead.
        gallop.track("Model/Body/Head", Channel::Rotation,
                     {{0, {28, 0, 0}}, {0.3f, {34, 0, 0}}, {0.6f, {28, 0, 0}}}, Interpolation::Smooth, true);
        gallop.track("Model/Body", Channel::Rotation,
                     {{0, {-6, 0, 0}}, {0.3f, {6, 0, 0}}, {0.6f, {-6, 0, 0}}}, Interpolation::Smooth, true);
        // Diagonal legs swing together and the other pair runs opposite. The first and last keys
        // match, here and in the other looping tracks, so the clip repeats without a jerk.
        for (const char* l : {"Model/Body/LegFL", "Model/Body/LegBR"})
            gallop.track(l, Channel::Rotation, {{0, {-40, 0, 0}}, {0.3f, {40, 0, 0}}, {0.6f, {-40, 0, 0}}},
                         Interpolation::Smooth, true);
        for (const char* l : {"Model/Body/LegFR", "Model/Body/LegBL"})
            gallop.track(l, Channel::Rotation, {{0, {40, 0, 0}}, {0.3f, {-40, 0, 0}}, {0.6f, {40, 0, 0}}},
                         Interpolation::Smooth, true);
        gallop.event(0.0f, "PlayAudio");
        // The shot: the head thrown back while the horn fills with light, then thrust forward.
        engine::AnimationClip thrust("Skill2", 0.9f, false);
        // The shard leaves at 0.35 s, halfway through the swing from -35 to 25 degrees, so the
        // thrust seems to throw it. A change to kShotWindUp needs these keys moved with it.
        thrust.track("Model/Body/Head", Channel::Rotation,
                     {{0, {0, 0, 0}}, {0.3f, {-35, 0, 0}}, {0.4f, {25, 0, 0}}, {0.9f, {0, 0, 0}}},
                     Interpolation::Smooth, true);
        thrust.track("Model/Body", Channel::Rotation,
                     {{0, {0, 0, 0}}, {0.3f, {-8, 0, 0}}, {0.45f, {4, 0, 0}}, {0.9f, {0, 0, 0}}},
                     Interpolation::Smooth, true);
        thrust.event(0.0f, "PlayAudio");
        // The stamp: up on its hind legs, forelegs pawing, then down hard.
        engine::AnimationClip stamp("Skill3", 1.2f, false);
        // At -30 degrees a point on the ground 2.1 ahead of the pivot rises by 2.1 × sin 30° =
        // 1.05, about a leg's length.
        stamp.track("Model/Body", Channel::Rotation,
                    {{0, {0, 0, 0}}, {0.15f, {-30, 0, 0}}, {0.35f, {4, 0, 0}}, {1.2f, {0, 0, 0}}},
                    Interpolation::Smooth, true);
        // The legs inherit the body's turn: -60 on top of its -30 makes -90, so at the top of the
        // rear the forelegs point straight ahead.
        for (const char* l : {"Model/Body/LegFL", "Model/Body/LegFR"})
            stamp.track(l, Channel::Rotation,
                        {{0, {0, 0, 0}}, {0.15f, {-60, 0, 0}}, {0.35f, {10, 0, 0}}, {1.2f, {0, 0, 0}}},
                        Interpolation::Smooth, true);
        stamp.track("Model/Body/Head", Channel::Rotation,
                    {{0, {0, 0, 0}}, {0.15f, {-30, 0, 0}}, {0.35f, {20, 0, 0}}, {1.2f, {0, 0, 0}}},
                    Interpolation::Smooth, true);
        stamp.event(0.0f, "PlayAudio");
        // Three cycles of 0.5 s fit the 1.5 s turn exactly.
        engine::AnimationClip rotate("Rotate", 0.5f, true);
        for (const char* l : {"Model/Body/LegFL", "Model/Body/LegBR"})
            rotate.track(l, Channel::Rotation, {{0, {-20, 0, 0}}, {0.25f, {20, 0, 0}}, {0.5f, {-20, 0, 0}}},
                         Interpolation::Smooth, true);
        // Its legs give way: it sinks onto its belly, nose down, and rolls a little towards us.
        engine::AnimationClip death("Death", 1.2f, false);
        death.track("Model/Body", Channel::Rotation, {{0, {0, 0, 0}}, {1.2f, {12, 0, 25}}},
                    Interpolation::Smooth, true);
        // The keys replace the body's local position, so they repeat the -0.9 of its resting
        // place; with z 0 the beast would jump forwards as it dies.
        death.track("Model/Body", Channel::Position, {{0, {0, 0, -0.9f}}, {1.2f, {0, -0.75f, -0.9f}}},
                    Interpolation::Smooth, true);
        death.track("Model/Body/Head", Channel::Rotation, {{0, {0, 0, 0}}, {1.2f, {35, 0, 0}}},
                    Interpolation::Smooth, true);
        // The forelegs fold forwards and the hind legs back to let the belly down: the leg tops
        // sink to 1.05 - 0.75 = 0.30, and a leg at 75 degrees reaches only about 1.05 × cos 75° =
        // 0.27 below them.
        for (const char* l : {"Model/Body/LegFL", "Model/Body/LegFR"})
            death.track(l, Channel::Rotation, {{0, {0, 0, 0}}, {1.2f, {-75, 0, 0}}}, Interpolation::Smooth,
                        true);
        for (const char* l : {"Model/Body/LegBL", "Model/Body/LegBR"})
            death.track(l, Channel::Rotation, {{0, {0, 0, 0}}, {1.2f, {75, 0, 0}}}, Interpolation::Smooth,
                        true);
        // The clips stand in the order of the numbers Boss5 passes to SetSkill: gallop 1, thrust
        // 2, stamp 3.
        return BossParts::skillAnimator(std::move(idle),
                                        {std::move(gallop), std::move(thrust), std::move(stamp)},
                                        std::move(rotate), std::move(death));
    }();
    return shared;
}

}  // namespace enemies
