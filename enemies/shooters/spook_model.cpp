// SPDX-License-Identifier: MIT
#include "enemies/shooters/spook_model.h"

#include <cmath>

#include "engine/animation/animator_controller.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/models/mesh_builder.h"
#include "engine/models/model_parts.h"
#include "engine/render/color.h"

namespace enemies {

using engine::rgb;

namespace {

// A lilac a shade deeper than white, with a darker hem, so that it keeps its shape against a pale sky.
std::shared_ptr<engine::Mesh> sheetMesh() {
    engine::MeshBuilder b;
    b.color(rgb(0xd4c4fa)).sphere({0, 0.12f, 0}, 0.42f, 12, 18);
    b.color(rgb(0xd4c4fa)).cylinder({0, -0.18f, 0}, 0.42f, 0.5f, 18, 0.42f);
    // A ragged hem of little cones pointing down.
    for (int i = 0; i < 8; ++i) {
        // Eight cones stand 45° apart, starting half a step round: i = 0 sits at 22.5°, about x
        // 0.31 and z 0.13, and i = 7 at 337.5°.
        const float a = glm::radians(i * 45.0f + 22.5f);
        // Odd cones take the darker colour; with an even count the alternation also holds where
        // the ring closes. The half turn about x points the tips down.
        b.color(rgb(i % 2 ? 0xb49ef0 : 0xd4c4fa))
            .pushTRS({0.34f * std::cos(a), -0.43f, 0.34f * std::sin(a)}, {180, 0, 0})
            .cone({0, 0, 0}, 0.11f, 0.18f, 6)
            .pop();
    }
    b.outline(false);
    // Each eye is a unit sphere squeezed to half-sizes 0.08, 0.11 and 0.04. Its front reaches z
    // 0.41, just outside the sheet, whose surface is at about 0.39 there; a smaller z would bury
    // it.
    for (float x : {-0.14f, 0.14f})
        b.color(rgb(0x2a1b4a))
            .pushTRS({x, 0.2f, 0.37f}, {0, 0, 0}, {0.08f, 0.11f, 0.04f})
            .sphere({0, 0, 0}, 1, 6, 10)
            .pop();
    b.color(rgb(0x2a1b4a))
        .pushTRS({0, -0.02f, 0.39f}, {0, 0, 0}, {0.09f, 0.12f, 0.04f})
        .sphere({0, 0, 0}, 1, 6, 10)
        .pop();
    b.color(rgb(0xff8fc7))
        .sphere({-0.24f, 0.05f, 0.33f}, 0.04f, 5, 6)
        .sphere({0.24f, 0.05f, 0.33f}, 0.04f, 5, 6);
    return b.build();
}

std::shared_ptr<engine::Mesh> armMesh() {
    engine::MeshBuilder b;
    // The ellipsoid is centred at x 0.12 and not at the origin, so the arm swings about its inner
    // end, like a shoulder.
    b.color(rgb(0xc8b6f6))
        .pushTRS({0, 0, 0}, {0, 0, 0}, {1, 0.6f, 0.6f})
        .sphere({0.12f, 0, 0}, 0.14f, 6, 10)
        .pop();
    return b.build();
}

}  // namespace

engine::Object& SpookModel::build(engine::Scene& scene, engine::Object& parent) {
    // Built on the first call and shared by later ghosts; only the objects are made anew for each
    // one.
    static const std::shared_ptr<engine::Mesh> sheet = sheetMesh();
    static const std::shared_ptr<engine::Mesh> arm = armMesh();
    engine::Object& model = scene.createObject("Model", &parent);
    auto glow = engine::ModelParts::glowing({0.25f, 0.2f, 0.45f});
    engine::Object& body = engine::ModelParts::part(scene, model, "Body", {0, 0, 0}, sheet, glow);
    engine::Object& r = engine::ModelParts::part(scene, body, "ArmR", {0.36f, -0.05f, 0}, arm, glow);
    engine::Object& l = engine::ModelParts::part(scene, body, "ArmL", {-0.36f, -0.05f, 0}, arm, glow);
    // Half a turn about y points the shared arm mesh towards −x without a mirrored copy.
    l.transform().setLocalRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
    (void)r;
    return model;
}

std::shared_ptr<const engine::AnimatorController> SpookModel::animator() {
    static const std::shared_ptr<const engine::AnimatorController> shared = [] {
        engine::AnimationClip idle("Idle", 2.0f, true);
        // The first and last keys of both idle tracks are equal, so the loop wraps without a jump.
        // Keys are offsets from the rest pose, so the body bobs up to 0.12 above where build()
        // placed it.
        idle.track("Model/Body", engine::Channel::Position,
                   {{0, {0, 0, 0}}, {1, {0, 0.12f, 0}}, {2, {0, 0, 0}}}, engine::Interpolation::Smooth, true);
        idle.track("Model/Body", engine::Channel::Rotation,
                   {{0, {0, 0, -4}}, {1, {0, 0, 4}}, {2, {0, 0, -4}}}, engine::Interpolation::Smooth, true);
        // The clip lasts as long as ShooterEnemy::kWindUp, so the ghost is fully puffed up when
        // the fan leaves; changing one calls for changing the other.
        engine::AnimationClip attack("Attack", 0.3f, false);
        attack.track("Model/Body", engine::Channel::Scale, {{0, {1, 1, 1}}, {0.3f, {1.25f, 1.15f, 1.25f}}},
                     engine::Interpolation::Smooth, true);
        attack.track("Model/Body/ArmR", engine::Channel::Rotation, {{0, {0, 0, 0}}, {0.3f, {0, 0, 60}}},
                     engine::Interpolation::Smooth, true);
        // The same +60° raises both arms, because it is applied after the rest rotation: the left
        // arm's half turn about y flips x but leaves the upward part of the swing as it is.
        attack.track("Model/Body/ArmL", engine::Channel::Rotation, {{0, {0, 0, 0}}, {0.3f, {0, 0, 60}}},
                     engine::Interpolation::Smooth, true);
        engine::AnimationClip drop("Drop", 0.3f, false);
        // Starts from Attack's final scale, dips below normal width at 0.08 s and settles at the
        // rest size.
        drop.track("Model/Body", engine::Channel::Scale,
                   {{0, {1.25f, 1.15f, 1.25f}}, {0.08f, {0.9f, 1.1f, 0.9f}}, {0.3f, {1, 1, 1}}},
                   engine::Interpolation::Smooth, true);
        auto c = std::make_shared<engine::AnimatorController>();
        c->addParameter("attack", engine::ParameterType::Bool);
        c->addState("Idle", idle);
        c->addState("Attack", attack);
        c->addState("Drop", drop);
        c->addTransition("Idle", "Attack").when("attack").blend(0.05f);
        // Lowering the bool is the one way out of Attack, so Drop begins with the shot; Drop then
        // returns to Idle after its full 0.3 s.
        c->addTransition("Attack", "Drop").whenNot("attack").blend(0.02f);
        c->addTransition("Drop", "Idle").exitTime(1.0f).blend(0.1f);
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    return shared;
}

}  // namespace enemies
