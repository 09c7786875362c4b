// SPDX-License-Identifier: MIT
#include "enemies/bosses/boss4_model.h"

#include "engine/animation/animator_controller.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/models/mesh_builder.h"
#include "engine/models/model_parts.h"
#include "engine/render/color.h"

namespace enemies {

using engine::rgb;

namespace {

std::shared_ptr<engine::Mesh> golemBodyMesh() {
    engine::MeshBuilder b;
    b.color(rgb(0xa4553a)).roundedBox({0, 1.5f, 0}, {1.9f, 1.6f, 1.3f}, 0.3f);
    b.color(rgb(0x8c4530)).roundedBox({0, 0.55f, 0}, {1.3f, 0.6f, 1.0f}, 0.2f);
    for (float x : {-0.45f, 0.45f})
        b.color(rgb(0x7a3b2a)).roundedBox({x, 0.25f, 0}, {0.55f, 0.5f, 0.8f}, 0.15f);
    // Shoulder slabs and magma seams.
    for (float s : {-1.0f, 1.0f})
        b.color(rgb(0xb8654a)).roundedBox({s * 0.95f, 2.15f, 0}, {0.8f, 0.5f, 1.1f}, 0.15f);
    b.outline(false);
    b.color(rgb(0xffa23a))
        .box({0, 1.5f, 0.66f}, {1.2f, 0.08f, 0.02f})
        .box({0.2f, 1.2f, 0.66f}, {0.06f, 0.6f, 0.02f});
    b.color(rgb(0xff7a2a)).box({-0.4f, 1.8f, 0.66f}, {0.06f, 0.5f, 0.02f});
    return b.build();
}

std::shared_ptr<engine::Mesh> golemHeadMesh() {
    engine::MeshBuilder b;
    b.color(rgb(0xb8654a)).roundedBox({0, 0, 0}, {0.7f, 0.55f, 0.6f}, 0.15f);
    b.outline(false);
    for (float s : {-1.0f, 1.0f}) b.color(rgb(0xffd25a)).sphere({s * 0.17f, 0.02f, 0.3f}, 0.08f, 8, 10);
    b.color(rgb(0x2a1410)).box({0, -0.16f, 0.31f}, {0.3f, 0.05f, 0.02f});
    return b.build();
}

std::shared_ptr<engine::Mesh> golemArmMesh() {
    engine::MeshBuilder b;
    b.color(rgb(0x9a4c34)).roundedBox({0, -0.45f, 0}, {0.45f, 0.9f, 0.5f}, 0.12f);
    b.color(rgb(0xa4553a)).roundedBox({0, -1.15f, 0.1f}, {0.75f, 0.65f, 0.75f}, 0.2f);
    return b.build();
}

std::shared_ptr<engine::Mesh> fistGlowMesh() {
    engine::MeshBuilder b;
    b.outline(false);
    b.color(rgb(0xffb040)).sphere({0, 0, 0}, 0.45f, 10, 14);
    return b.build();
}

}  // namespace

engine::Object& Boss4Model::build(engine::Scene& scene, engine::Object& parent) {
    static const std::shared_ptr<engine::Mesh> body = golemBodyMesh();
    static const std::shared_ptr<engine::Mesh> head = golemHeadMesh();
    static const std::shared_ptr<engine::Mesh> arm = golemArmMesh();
    static const std::shared_ptr<engine::Mesh> glowMesh = fistGlowMesh();
    engine::Object& model = scene.createObject("Model", &parent);
    engine::Object& b =
        engine::ModelParts::part(scene, model, "Body", {0, 0, 0}, body, engine::ModelParts::character());
    engine::ModelParts::part(scene, b, "Head", {0, 2.45f, 0.25f}, head, engine::ModelParts::character());
    engine::ModelParts::part(scene, b, "ArmL", {-1.2f, 2.1f, 0.1f}, arm, engine::ModelParts::character());
    engine::ModelParts::part(scene, b, "ArmR", {1.2f, 2.1f, 0.1f}, arm, engine::ModelParts::character());
    // Its magma core swells out of its chest before the shots: seen from the side, it stands out
    // of the silhouette on the side it fires to.
    engine::Object& glow = engine::ModelParts::part(scene, b, "FistGlow", {0, 1.3f, 0.75f}, glowMesh,
                                                    engine::ModelParts::glowing({3.0f, 1.6f, 0.5f}));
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
        engine::AnimationClip punch("Skill4", 0.85f, true);
        punch.track("Model/Body/ArmR", Channel::Rotation,
                    {{0, {40, 0, 0}}, {0.27f, {-95, 0, 0}}, {0.45f, {-80, 0, 0}}, {0.85f, {40, 0, 0}}},
                    Interpolation::Smooth, true);
        punch.event(0.0f, "PlayAudio");
        engine::AnimationClip rotate("Rotate", 0.75f, true);
        rotate.track("Model/Body", Channel::Position,
                     {{0, {0, 0, 0}}, {0.37f, {0, 0.12f, 0}}, {0.75f, {0, 0, 0}}}, Interpolation::Smooth,
                     true);
        engine::AnimationClip death("Death", 1.0f, false);
        death.track("Model/Body", Channel::Rotation, {{0, {0, 0, 0}}, {1.0f, {35, 0, 10}}},
                    Interpolation::Smooth, true);
        death.track("Model/Body", Channel::Position, {{0, {0, 0, 0}}, {1.0f, {0, -0.6f, 0}}},
                    Interpolation::Smooth, true);
        auto c = std::make_shared<engine::AnimatorController>();
        c->addParameter("Skill", engine::ParameterType::Int);
        c->addParameter("IsRotate", engine::ParameterType::Bool);
        c->addParameter("Death", engine::ParameterType::Trigger);
        c->addState("Idle", idle);
        c->addState("Skill1", trudge);
        c->addState("Skill2", slam);
        c->addState("Skill3", roar);
        c->addState("Skill4", punch);
        c->addState("Rotate", rotate);
        c->addState("Death", death);
        using Op = engine::Condition::Op;
        for (int i = 1; i <= 4; ++i) {
            const std::string state = "Skill" + std::to_string(i);
            c->addAnyTransition(state).when("Skill", Op::Equals, static_cast<float>(i)).blend(0.1f);
            c->addTransition(state, "Idle").when("Skill", Op::Equals, 0).blend(0.15f);
        }
        c->addTransition("Idle", "Rotate").when("IsRotate").blend(0.1f);
        c->addTransition("Rotate", "Idle").whenNot("IsRotate").blend(0.15f);
        c->addAnyTransition("Death").when("Death").blend(0.1f);
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    return shared;
}

}  // namespace enemies
