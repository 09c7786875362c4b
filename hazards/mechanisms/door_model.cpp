// SPDX-License-Identifier: MIT
#include "hazards/mechanisms/door_model.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/models/mesh_builder.h"
#include "engine/models/model_parts.h"
#include "engine/render/color.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"

namespace hazards {

namespace {

// Builds the exit from three code-made meshes and a particle emitter, all hung under one "Model"
// object. The dimensions come from the opening's width and height, so the pillars, the round top,
// the glow and the star move together when those change. The meshes are made on the first build()
// and shared by later doors, while the objects and their lighting settings are made anew for each
// door.
constexpr float kHalf = DoorModel::kOpeningWidth * 0.5f;
// 1.8 - 0.5 = 1.3: a half circle of radius 0.5 on top of that ends exactly at the opening's
// height.
constexpr float kSpring = DoorModel::kOpeningHeight - kHalf;  // where the round top begins

std::shared_ptr<engine::Mesh> archMesh() {
    engine::MeshBuilder b;
    const glm::vec4 stone = engine::rgb(0x9a8f86), dark = engine::rgb(0x6f655f), moss = engine::rgb(0x6fa34a);
    for (float s : {-1.0f, 1.0f}) {
        // Centred at 0.68 and 0.36 wide, each pillar has its inner face at 0.5, flush with the
        // opening.
        b.color(stone).roundedBox({s * (kHalf + 0.18f), kSpring * 0.5f, 0}, {0.36f, kSpring, 0.5f}, 0.05f);
        b.color(dark).roundedBox({s * (kHalf + 0.18f), 0.08f, 0}, {0.46f, 0.16f, 0.58f}, 0.04f);
    }
    // Voussoirs around the round top.
    constexpr int kStones = 7;
    for (int i = 0; i < kStones; ++i) {
        // The half step centres each stone in its share of the half circle: stone 0 is at about
        // 12.9 degrees and stone 3 at 90. That middle one is the dark keystone, so kStones has to
        // stay odd to have one at the very top.
        const float a = 3.14159265f * (static_cast<float>(i) + 0.5f) / kStones;
        const float r = kHalf + 0.18f;
        const glm::vec3 c(std::cos(a) * r, kSpring + std::sin(a) * r, 0);
        b.color(i == kStones / 2 ? dark : stone)
            .pushTRS(c, {0, 0, glm::degrees(a) - 90.0f})
            .roundedBox({0, 0, 0}, {0.27f, 0.38f, 0.52f}, 0.05f)
            .pop();
    }
    b.color(moss)
        .pushTRS({-kHalf - 0.2f, kSpring + 0.05f, 0.2f}, {0, 0, 0}, {1.4f, 0.6f, 0.8f})
        .sphere({0, 0, 0}, 0.13f, 6, 10)
        .pop();
    b.color(moss)
        .pushTRS({kHalf + 0.25f, 0.3f, 0.22f}, {0, 0, 0}, {1.2f, 0.7f, 0.8f})
        .sphere({0, 0, 0}, 0.12f, 6, 10)
        .pop();
    return b.build();
}

std::shared_ptr<engine::Mesh> glowMesh() {
    engine::MeshBuilder b;
    b.color(engine::rgb(0xffe9a8))
        .box({0, kSpring * 0.5f, -0.1f}, {DoorModel::kOpeningWidth, kSpring, 0.04f});
    // The quarter turn about x lays the cylinder's axis along z, making it a disc that faces the
    // viewer. Its lower half overlaps the box, so only the upper half adds to the outline.
    b.pushTRS({0, kSpring, -0.1f}, {90, 0, 0}).cylinder({0, 0, 0}, kHalf, 0.04f, 20).pop();
    return b.build();
}

std::shared_ptr<engine::Mesh> starMesh() {
    engine::MeshBuilder b;
    b.outline(false);
    for (int i = 0; i < 5; ++i)
        b.color(engine::rgb(0xffd23f))
            .pushTRS({0, 0, 0}, {0, 0, 72.0f * static_cast<float>(i)}, {1, 1, 0.4f})
            .cone({0, 0, 0}, 0.07f, 0.2f, 6)
            .pop();
    return b.build();
}

}  // namespace

engine::Object& DoorModel::build(engine::Scene& scene, engine::Object& parent) {
    // Function-local statics: the meshes are built on the first call and live until the program
    // ends.
    static const std::shared_ptr<engine::Mesh> arch = archMesh();
    static const std::shared_ptr<engine::Mesh> glow = glowMesh();
    static const std::shared_ptr<engine::Mesh> star = starMesh();
    engine::Object& model = scene.createObject("Model", &parent);
    engine::ModelParts::part(scene, model, "Arch", {0, 0, 0}, arch, engine::ModelParts::character());
    engine::Object& light = engine::ModelParts::part(scene, model, "Light", {0, 0, 0}, glow,
                                                     engine::ModelParts::glowing({1.6f, 1.2f, 0.55f}));
    auto* r = light.getComponent<engine::MeshRenderer>();
    r->castShadows = false;
    r->giEmission = {1.4f, 1.0f, 0.45f, 1.0f};
    r->giRange = 3.0f;
    // At z 0.28 the star's centre is just ahead of the arch stones, whose front faces are at 0.26.
    engine::ModelParts::part(scene, model, "Star", {0, kOpeningHeight + 0.45f, 0.28f}, star,
                             engine::ModelParts::glowing({1.3f, 0.9f, 0.15f}));
    engine::Object& motes = scene.createObject("Motes", &model);
    motes.transform().setLocalPosition({0, 0.1f, 0.1f});
    // At 10 motes a second living 2 s at most, about 20 exist at once, well under the limit of 40.
    motes.addComponent<engine::ParticleSystem>(engine::ParticleSettings{
        .maxParticles = 40,
        .rateOverTime = 10.0f,
        .startLifetime = {1.2f, 2.0f},
        .startSpeed = {0.3f, 0.7f},
        .startSize = {0.05f, 0.1f},
        .startColor = {1.0f, 0.9f, 0.5f, 1.0f},
        .startColor2 = {1.0f, 1.0f, 0.85f, 1.0f},
        .shape = engine::ParticleSettings::Shape::Box,
        .coneAngle = 5.0f,
        .boxSize = {kOpeningWidth * 0.8f, 0.1f, 0.1f},
    });
    return model;
}

}  // namespace hazards
