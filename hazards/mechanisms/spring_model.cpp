// SPDX-License-Identifier: MIT
#include "hazards/mechanisms/spring_model.h"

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

// Builds the spirit's spring from two shared meshes and a particle emitter, under one "Model"
// object. Stone and glowing parts are kept in separate meshes because each mesh is drawn with one
// material, so the lantern balls belong to the water mesh although they sit on the stone posts.
// The heights in the two meshes have to agree, since nothing else lines them up.
std::shared_ptr<engine::Mesh> basinMesh() {
    engine::MeshBuilder b;
    const glm::vec4 stone = engine::rgb(0xa39a92), dark = engine::rgb(0x766c66);
    b.color(dark).cylinder({0, 0.08f, 0}, 0.75f, 0.16f, 24, 0.7f);
    b.color(stone).cylinder({0, 0.3f, 0}, 0.66f, 0.3f, 24, 0.72f);
    // An even count lets the two colours alternate all the way round without two alike meeting at
    // the seam.
    for (int i = 0; i < 10; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 10.0f;
        b.color(i % 2 ? stone : dark)
            .roundedBox({std::cos(a) * 0.68f, 0.47f, std::sin(a) * 0.68f}, {0.22f, 0.1f, 0.22f}, 0.04f);
    }
    for (float s : {-1.0f, 1.0f}) {
        b.color(dark).roundedBox({s * 1.05f, 0.45f, -0.1f}, {0.16f, 0.9f, 0.16f}, 0.04f);
        b.color(stone).roundedBox({s * 1.05f, 0.95f, -0.1f}, {0.3f, 0.1f, 0.3f}, 0.03f);
    }
    return b.build();
}

std::shared_ptr<engine::Mesh> waterMesh() {
    engine::MeshBuilder b;
    // The surface reaches 0.48: above the basin's top at 0.45, so it is not buried, and below the
    // rim stones' top at 0.52.
    b.outline(false).color(engine::rgb(0x7fe3ff)).cylinder({0, 0.46f, 0}, 0.6f, 0.04f, 24);
    // The post caps end at 1.0; a ball of radius 0.11 centred at 1.1 rests on them, sunk by 0.01.
    for (float s : {-1.0f, 1.0f})
        b.color(engine::rgb(0xb8f1ff)).sphere({s * 1.05f, 1.1f, -0.1f}, 0.11f, 8, 12);
    return b.build();
}

}  // namespace

engine::Object& SpringModel::build(engine::Scene& scene, engine::Object& parent) {
    static const std::shared_ptr<engine::Mesh> basin = basinMesh();
    static const std::shared_ptr<engine::Mesh> water = waterMesh();
    engine::Object& model = scene.createObject("Model", &parent);
    engine::ModelParts::part(scene, model, "Basin", {0, 0, 0}, basin, engine::ModelParts::character());
    engine::Object& glow = engine::ModelParts::part(scene, model, "Water", {0, 0, 0}, water,
                                                    engine::ModelParts::glowing({0.5f, 1.4f, 2.0f}));
    auto* r = glow.getComponent<engine::MeshRenderer>();
    r->castShadows = false;
    r->giEmission = {0.4f, 1.2f, 1.8f, 1.0f};
    r->giRange = 3.5f;
    // TriggerSpring::onCreate looks this up as "Model/Sparkles". If either name changes, the
    // lookup finds nothing and the sparkles keep running after the spring has fired.
    engine::Object& sparkles = scene.createObject("Sparkles", &model);
    sparkles.transform().setLocalPosition({0, 0.5f, 0});
    sparkles.addComponent<engine::ParticleSystem>(engine::ParticleSettings{
        .maxParticles = 48,
        .rateOverTime = 14.0f,
        .startLifetime = {1.0f, 1.8f},
        .startSpeed = {0.4f, 0.9f},
        .startSize = {0.05f, 0.11f},
        .startColor = {0.6f, 0.95f, 1.0f, 1.0f},
        .startColor2 = {1.0f, 1.0f, 1.0f, 1.0f},
        .shapeRadius = 0.45f,
        .coneAngle = 18.0f,
    });
    return model;
}

}  // namespace hazards
