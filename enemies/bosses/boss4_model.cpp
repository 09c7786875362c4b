// SPDX-License-Identifier: MIT
#include "enemies/bosses/boss4_model.h"

#include <cstdint>

#include "enemies/bosses/boss_parts.h"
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

// Dark basalt against the warm sandstone of the canyon, seamed with magma that glows through
// the cracks: a cool, heavy silhouette with hot accents reads at once in front of the cliffs.
constexpr std::uint32_t kBasalt = 0x3b3e55, kBasaltDark = 0x2c2d40, kBasaltLight = 0x5c6584,
                        kSlate = 0x7d89aa;
constexpr glm::vec3 kMagmaGlow{3.4f, 1.5f, 0.45f};

// The chest is stone slabs round a molten core: the core shows through the gaps between them
// as glowing seams, on whichever flank faces the camera. Both meshes share this frame.
const glm::vec3 kChestAt{0, 1.7f, 0.1f};
const glm::vec3 kChestTilt{20, 0, 0};

std::shared_ptr<engine::Mesh> golemBodyMesh() {
    engine::MeshBuilder b;
    // Stumpy legs on broad feet, set back under the hunch; a seam of magma at each ankle.
    for (float x : {-0.5f, 0.5f}) {
        b.color(rgb(kBasaltDark)).roundedBox({x, 0.72f, -0.25f}, {0.62f, 0.62f, 0.75f}, 0.2f);
        b.color(rgb(kBasalt)).roundedBox({x, 0.17f, -0.1f}, {0.78f, 0.34f, 1.05f}, 0.14f);
        for (float dx : {-0.22f, 0.0f, 0.22f})
            b.color(rgb(kBasaltLight)).roundedBox({x + dx, 0.13f, 0.45f}, {0.2f, 0.22f, 0.22f}, 0.08f);
    }
    b.color(rgb(kBasaltDark)).roundedBox({0, 1.05f, -0.2f}, {1.45f, 0.5f, 1.1f}, 0.22f);
    // Four slabs in a staggered bond, so the seams read as split rock rather than a grid.
    const struct {
        float y, z0, z1;
        std::uint32_t color;
    } slabs[] = {{0.34f, -0.73f, 0.12f, kBasalt},
                 {0.34f, 0.2f, 0.73f, kBasaltLight},
                 {-0.34f, -0.73f, -0.25f, kBasaltDark},
                 {-0.34f, -0.17f, 0.73f, kBasalt}};
    b.pushTRS(kChestAt, kChestTilt);
    for (const auto& s : slabs)
        b.color(rgb(s.color)).roundedBox({0, s.y, (s.z0 + s.z1) * 0.5f}, {1.9f, 0.62f, s.z1 - s.z0}, 0.17f);
    b.pop();
    b.color(rgb(kBasaltDark))
        .pushTRS({0, 2.0f, -0.5f}, {0, 0, 0}, {1.05f, 0.85f, 0.85f})
        .sphere({0, 0, 0}, 0.82f, 10, 16)
        .pop();
    // Slate crags jut from the hump: the golem's jagged back line.
    const struct {
        glm::vec3 at;
        float lean, r, h;
    } crags[] = {{{0, 2.55f, -0.55f}, -25, 0.26f, 0.6f},     {{0.42f, 2.4f, -0.75f}, -45, 0.2f, 0.45f},
                 {{-0.42f, 2.4f, -0.75f}, -45, 0.2f, 0.45f}, {{0, 2.25f, -1.0f}, -70, 0.2f, 0.4f},
                 {{0.3f, 2.7f, -0.2f}, -10, 0.16f, 0.35f},   {{-0.3f, 2.7f, -0.2f}, -10, 0.16f, 0.35f}};
    for (const auto& c : crags)
        b.color(rgb(kSlate)).pushTRS(c.at, {c.lean, 0, 0}).cone({0, -0.1f, 0}, c.r, c.h, 6).pop();
    // Shoulder boulders under the arms' pivots.
    for (float s : {-1.0f, 1.0f})
        b.color(rgb(kBasaltLight)).roundedBox({s * 0.92f, 2.2f, 0.1f}, {0.62f, 0.5f, 0.85f}, 0.2f);
    return b.build();
}

std::shared_ptr<engine::Mesh> golemBodyMagmaMesh() {
    engine::MeshBuilder b;
    b.outline(false);
    b.color(rgb(0xff9a3a))
        .pushTRS(kChestAt, kChestTilt)
        .roundedBox({0, 0, 0}, {1.78f, 1.24f, 1.36f}, 0.3f)
        .pop();
    for (float x : {-0.5f, 0.5f}) b.color(rgb(0xff8a30)).cylinder({x, 0.4f, -0.2f}, 0.26f, 0.14f, 10);
    // The socket the core swells out of.
    b.color(rgb(0xffc45a))
        .pushTRS(kChestAt + glm::vec3(0, -0.15f, 0.76f), {110, 0, 0})
        .cylinder({0, 0, 0}, 0.26f, 0.06f, 14)
        .pop();
    return b.build();
}

std::shared_ptr<engine::Mesh> golemHeadMesh() {
    engine::MeshBuilder b;
    b.color(rgb(kBasalt)).roundedBox({0, 0, 0.05f}, {0.78f, 0.6f, 0.72f}, 0.18f);
    // A heavy brow ridge and an underbite jaw give it a scowl in profile.
    b.color(rgb(kSlate))
        .pushTRS({0, 0.2f, 0.36f}, {-12, 0, 0})
        .roundedBox({0, 0, 0}, {0.86f, 0.18f, 0.3f}, 0.07f)
        .pop();
    b.color(rgb(kBasaltLight)).roundedBox({0, -0.3f, 0.18f}, {0.7f, 0.24f, 0.62f}, 0.09f);
    for (float s : {-1.0f, 1.0f}) {
        b.color(rgb(kBasaltLight))
            .pushTRS({s * 0.17f, -0.2f, 0.46f}, {0, 0, 0})
            .cone({0, 0, 0}, 0.06f, 0.16f, 5)
            .pop();
        b.color(rgb(kSlate))
            .pushTRS({s * 0.3f, 0.3f, -0.15f}, {-40, 0, s * -20})
            .cone({0, 0, 0}, 0.1f, 0.35f, 6)
            .pop();
    }
    return b.build();
}

std::shared_ptr<engine::Mesh> golemHeadGlowMesh() {
    // Eyes that wrap round the sides of the head, so they burn in profile too, and the furnace
    // glow between its jaws.
    engine::MeshBuilder b;
    b.outline(false);
    for (float s : {-1.0f, 1.0f}) {
        b.color(rgb(0xfff2a8))
            .pushTRS({s * 0.23f, 0.06f, 0.38f}, {0, s * 20, 0}, {1.0f, 0.6f, 1.0f})
            .sphere({0, 0, 0}, 0.11f, 8, 10)
            .pop();
        b.color(rgb(0xffd060)).box({s * 0.4f, 0.06f, 0.28f}, {0.02f, 0.07f, 0.2f});
    }
    b.color(rgb(0xff8a30)).box({0, -0.16f, 0.3f}, {0.5f, 0.06f, 0.5f});
    return b.build();
}

std::shared_ptr<engine::Mesh> golemArmMesh() {
    // From the shoulder pivot down: a boulder shoulder, a short upper arm, a forearm thickening
    // forward and a huge fist hanging almost to the ground.
    engine::MeshBuilder b;
    b.color(rgb(kBasaltLight)).sphere({0, 0, 0}, 0.4f, 8, 12);
    b.color(rgb(kBasalt))
        .pushTRS({0, -0.42f, 0.05f}, {12, 0, 0})
        .roundedBox({0, 0, 0}, {0.45f, 0.6f, 0.5f}, 0.14f)
        .pop();
    b.color(rgb(kBasaltDark))
        .pushTRS({0, -1.08f, 0.22f}, {20, 0, 0})
        .roundedBox({0, 0, 0}, {0.6f, 0.5f, 0.62f}, 0.16f)
        .pop();
    // The fists are the lightest stone of it, so their swing reads against the dark body.
    b.color(rgb(kBasaltLight)).roundedBox({0, -1.68f, 0.38f}, {0.84f, 0.62f, 0.9f}, 0.22f, 4);
    for (int i = 0; i < 3; ++i)
        b.color(rgb(kSlate)).roundedBox({-0.26f + 0.26f * i, -1.56f, 0.84f}, {0.24f, 0.26f, 0.18f}, 0.08f);
    b.color(rgb(kSlate)).roundedBox({0, -1.5f, 0.05f}, {0.7f, 0.22f, 0.3f}, 0.08f);
    return b.build();
}

std::shared_ptr<engine::Mesh> golemArmMagmaMesh() {
    // Glowing joints: the elbow and the wrist show a seam of magma between the stones.
    engine::MeshBuilder b;
    b.outline(false);
    b.color(rgb(0xff8a30)).sphere({0, -0.76f, 0.12f}, 0.2f, 8, 10);
    b.color(rgb(0xffb048)).sphere({0, -1.37f, 0.32f}, 0.27f, 8, 10);
    return b.build();
}

std::shared_ptr<engine::Mesh> coreGlowMesh() {
    // A molten sun: a hot core with flares round it, swelling out of the chest before the shots.
    engine::MeshBuilder b;
    b.outline(false);
    b.color(rgb(0xfff0b0)).sphere({0, 0, 0}, 0.36f, 10, 14);
    // The flares spread in the plane the camera sees (y–z), whichever way the golem faces.
    for (int i = 0; i < 8; ++i)
        b.color(rgb(i % 2 ? 0xffb040 : 0xff7a2a))
            .pushTRS({0, 0, 0}, {i * 45.0f, 0, 0})
            .pushTRS({0, 0.32f, 0}, {0, 0, 0}, {0.5f, 1.0f, 1.0f})
            .cone({0, 0, 0}, 0.15f, i % 2 ? 0.32f : 0.5f, 6)
            .pop()
            .pop();
    return b.build();
}

}  // namespace

engine::Object& Boss4Model::build(engine::Scene& scene, engine::Object& parent) {
    static const std::shared_ptr<engine::Mesh> body = golemBodyMesh();
    static const std::shared_ptr<engine::Mesh> bodyMagma = golemBodyMagmaMesh();
    static const std::shared_ptr<engine::Mesh> head = golemHeadMesh();
    static const std::shared_ptr<engine::Mesh> headGlow = golemHeadGlowMesh();
    static const std::shared_ptr<engine::Mesh> arm = golemArmMesh();
    static const std::shared_ptr<engine::Mesh> armMagma = golemArmMagmaMesh();
    static const std::shared_ptr<engine::Mesh> glowMesh = coreGlowMesh();
    static const std::shared_ptr<engine::Material> magma = engine::ModelParts::glowing(kMagmaGlow);
    static const std::shared_ptr<engine::Material> eyes = engine::ModelParts::glowing({4.0f, 2.6f, 1.0f});
    engine::Object& model = scene.createObject("Model", &parent);
    engine::Object& b =
        engine::ModelParts::part(scene, model, "Body", {0, 0, 0}, body, engine::ModelParts::character());
    engine::ModelParts::part(scene, b, "Magma", {0, 0, 0}, bodyMagma, magma);
    engine::Object& h =
        engine::ModelParts::part(scene, b, "Head", {0, 2.42f, 0.72f}, head, engine::ModelParts::character());
    engine::ModelParts::part(scene, h, "Eyes", {0, 0, 0}, headGlow, eyes);
    for (float s : {-1.0f, 1.0f}) {
        engine::Object& a =
            engine::ModelParts::part(scene, b, s < 0 ? "ArmL" : "ArmR", {s * 1.18f, 2.15f, 0.15f}, arm,
                                     engine::ModelParts::character());
        engine::ModelParts::part(scene, a, "Magma", {0, 0, 0}, armMagma, magma);
    }
    // Its magma core swells out of its chest before the shots: seen from the side, it stands out
    // of the silhouette on the side it fires to, and lights the golem and the ground round it.
    engine::Object& glow = engine::ModelParts::part(scene, b, "FistGlow", {0, 1.5f, 1.0f}, glowMesh,
                                                    engine::ModelParts::glowing({4.5f, 2.2f, 0.7f}));
    if (auto* r = glow.getComponent<engine::MeshRenderer>()) {
        r->giEmission = glm::vec4(3.0f, 1.3f, 0.4f, 1.0f);
        r->giRange = 4.0f;
        r->castShadows = false;
    }
    glow.transform().setLocalScale(glm::vec3(0.0f));
    glow.setActive(false);
    return model;
}

std::shared_ptr<const engine::AnimatorController> Boss4Model::animator() {
    static const std::shared_ptr<const engine::AnimatorController> shared = [] {
        using engine::Channel;
        using engine::Interpolation;
        engine::AnimationClip idle("Idle", 2.4f, true);
        idle.track("Model/Body", Channel::Scale,
                   {{0, {1, 1, 1}}, {1.2f, {1.02f, 0.98f, 1.02f}}, {2.4f, {1, 1, 1}}}, Interpolation::Smooth,
                   true);
        // Its fists sway and its head bobs a beat behind its breath: a weight that is alive.
        for (const char* a : {"Model/Body/ArmL", "Model/Body/ArmR"})
            idle.track(a, Channel::Rotation, {{0, {-4, 0, 0}}, {1.2f, {5, 0, 0}}, {2.4f, {-4, 0, 0}}},
                       Interpolation::Smooth, true);
        idle.track("Model/Body/Head", Channel::Rotation,
                   {{0, {0, 0, 0}}, {1.4f, {6, 0, 0}}, {2.4f, {0, 0, 0}}}, Interpolation::Smooth, true);
        engine::AnimationClip trudge("Skill1", 1.0f, true);
        trudge.track("Model/Body", Channel::Rotation,
                     {{0, {12, 0, -4}}, {0.5f, {12, 0, 4}}, {1.0f, {12, 0, -4}}}, Interpolation::Smooth,
                     true);
        trudge.track("Model/Body", Channel::Position,
                     {{0, {0, 0, 0}},
                      {0.25f, {0, 0.15f, 0}},
                      {0.5f, {0, 0, 0}},
                      {0.75f, {0, 0.15f, 0}},
                      {1.0f, {0, 0, 0}}},
                     Interpolation::Smooth, true);
        // Its fists swing in turn with each heavy step.
        trudge.track("Model/Body/ArmL", Channel::Rotation,
                     {{0, {-25, 0, 0}}, {0.5f, {25, 0, 0}}, {1.0f, {-25, 0, 0}}}, Interpolation::Smooth,
                     true);
        trudge.track("Model/Body/ArmR", Channel::Rotation,
                     {{0, {25, 0, 0}}, {0.5f, {-25, 0, 0}}, {1.0f, {25, 0, 0}}}, Interpolation::Smooth, true);
        engine::AnimationClip slam("Skill2", 1.2f, false);
        for (const char* a : {"Model/Body/ArmL", "Model/Body/ArmR"})
            slam.track(a, Channel::Rotation,
                       {{0, {0, 0, 0}}, {0.15f, {-160, 0, 0}}, {0.3f, {-20, 0, 0}}, {1.2f, {0, 0, 0}}},
                       Interpolation::Smooth, true);
        slam.track("Model/Body", Channel::Rotation,
                   {{0, {0, 0, 0}}, {0.15f, {-8, 0, 0}}, {0.3f, {18, 0, 0}}, {1.2f, {0, 0, 0}}},
                   Interpolation::Smooth, true);
        slam.event(0.0f, "PlayAudio");
        engine::AnimationClip roar("Skill3", 0.5f, false);
        for (const char* a : {"Model/Body/ArmL", "Model/Body/ArmR"})
            roar.track(a, Channel::Rotation, {{0, {0, 0, 0}}, {0.3f, {-170, 0, 0}}, {0.5f, {-150, 0, 0}}},
                       Interpolation::Smooth, true);
        roar.track("Model/Body/Head", Channel::Rotation,
                   {{0, {0, 0, 0}}, {0.3f, {-30, 0, 0}}, {0.5f, {-25, 0, 0}}}, Interpolation::Smooth, true);
        roar.event(0.0f, "PlayAudio");
        // The fists take turns, one low punch on each shot (0.27 s, then every 0.85 s) that
        // sends the boulder along the ground; whichever side faces the camera, every other
        // punch comes from the near arm.
        engine::AnimationClip punch("Skill4", 1.7f, true);
        punch.track("Model/Body/ArmR", Channel::Rotation,
                    {{0, {35, 0, 0}},
                     {0.27f, {-55, 0, 0}},
                     {0.45f, {-45, 0, 0}},
                     {0.85f, {35, 0, 0}},
                     {1.7f, {35, 0, 0}}},
                    Interpolation::Smooth, true);
        punch.track("Model/Body/ArmL", Channel::Rotation,
                    {{0, {0, 0, 0}},
                     {0.85f, {35, 0, 0}},
                     {1.12f, {-55, 0, 0}},
                     {1.3f, {-45, 0, 0}},
                     {1.7f, {0, 0, 0}}},
                    Interpolation::Smooth, true);
        punch.track(
            "Model/Body", Channel::Rotation,
            {{0, {0, 0, 0}}, {0.27f, {10, 0, 0}}, {0.85f, {0, 0, 0}}, {1.12f, {10, 0, 0}}, {1.7f, {0, 0, 0}}},
            Interpolation::Smooth, true);
        punch.event(0.0f, "PlayAudio");
        punch.event(0.85f, "PlayAudio");
        engine::AnimationClip rotate("Rotate", 0.75f, true);
        rotate.track("Model/Body", Channel::Position,
                     {{0, {0, 0, 0}}, {0.37f, {0, 0.12f, 0}}, {0.75f, {0, 0, 0}}}, Interpolation::Smooth,
                     true);
        engine::AnimationClip death("Death", 1.0f, false);
        death.track("Model/Body", Channel::Rotation, {{0, {0, 0, 0}}, {1.0f, {35, 0, 10}}},
                    Interpolation::Smooth, true);
        death.track("Model/Body", Channel::Position, {{0, {0, 0, 0}}, {1.0f, {0, -0.6f, 0}}},
                    Interpolation::Smooth, true);
        return BossParts::skillAnimator(
            std::move(idle), {std::move(trudge), std::move(slam), std::move(roar), std::move(punch)},
            std::move(rotate), std::move(death));
    }();
    return shared;
}

}  // namespace enemies
